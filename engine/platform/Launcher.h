#pragma once
// The first step of a desktop main(): the command line read into the launch options.
namespace cocos2d {

enum class LaunchRequest {
    /** The options are in force: run. */
    Run,
    /** The help went to standard output: exit with success. */
    Help,
    /** The reason and the usage went to standard error: exit with failure. */
    Refused,
};

/** Parses argc/argv into the launch options, printing the help or the refusal the command line calls for. */
LaunchRequest readLaunchOptions(int argc, char** argv);

}  // namespace cocos2d
