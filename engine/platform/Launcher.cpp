#include "engine/platform/Launcher.h"

#include <cstdio>
#include <string>

#include "engine/platform/LaunchOptions.h"

namespace cocos2d {

bool readLaunchOptions(int argc, char** argv)
{
    std::string error;
    if (parseLaunchOptions(argc, argv, LaunchOptions::current(), error))
        return true;
    std::fprintf(stderr, "%s\n", error.c_str());
    return false;
}

}  // namespace cocos2d
