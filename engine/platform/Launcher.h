#pragma once
// The whole of a desktop main(): parse the command line, then run the application.
namespace cocos2d {

class Application;

/** Parses argc/argv into the launch options and runs app; the exit status (2 for a bad command line). */
int launchApplication(Application& app, int argc, char** argv);

}  // namespace cocos2d
