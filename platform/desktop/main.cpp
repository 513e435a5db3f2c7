// The desktop program: shows the engine sample until the game's application takes over.
#include "examples/SampleApp.h"
#include "platform/Launcher.h"

int main(int argc, char** argv)
{
    examples::SampleApp app;
    return cocos2d::launchApplication(app, argc, argv);
}
