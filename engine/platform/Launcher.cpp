/*
 * Parses the command line into the process-wide options; on refusal it prints the app name, reason
 * and usage to stderr, on help the help text to stdout, and returns which case held.
 */
#include "engine/platform/Launcher.h"

#include <cstdio>
#include <string>

#include "engine/platform/CommandLineHelp.h"
#include "engine/platform/EngineConfig.h"
#include "engine/platform/LaunchOptions.h"

namespace cocos2d {

LaunchRequest readLaunchOptions(int argc, char** argv)
{
    std::string error;
    LaunchOptions& options = LaunchOptions::current();
    // A refused parse leaves the process-wide options untouched.
    if (!parseLaunchOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "%s: %s\n%s", engineConfig().applicationName.c_str(), error.c_str(), usageText().c_str());
        return LaunchRequest::Refused;
    }
    if (!options.helpWanted)
        return LaunchRequest::Run;
    std::fputs(helpText().c_str(), stdout);
    return LaunchRequest::Help;
}

}  // namespace cocos2d
