// Every test program runs headless, however it is started (ctest, by hand, a debugger):
// no display, and SDL's dummy audio so sound code runs without a device. The engine
// is told about the game as the game's own program tells it.
#include "engine/network/HttpClient.h"
#include "game/app/GameEngineConfig.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    cocos2d::configureEngine(gameEngineConfig());
    testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // The HTTP worker may still be starting curl, and OpenSSL with it: it is
    // joined here, before the libraries' own clean-up at exit pulls that away.
    cocos2d::network::HttpClient::destroyInstance();
    return result;
}
