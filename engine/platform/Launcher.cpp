#include "engine/platform/Launcher.h"

#include <cstdio>
#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/LaunchOptions.h"

namespace cocos2d {

int launchApplication(Application& app, int argc, char** argv)
{
    std::string error;
    if (!parseLaunchOptions(argc, argv, LaunchOptions::current(), error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return app.run();
}

}  // namespace cocos2d
