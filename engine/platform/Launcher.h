#pragma once
// The first step of a desktop main(): the command line read into the launch options.
namespace cocos2d {

/** Parses argc/argv into the launch options; false, with the message printed, for a bad command line. */
bool readLaunchOptions(int argc, char** argv);

}  // namespace cocos2d
