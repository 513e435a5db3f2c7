// The headless run from launch to exit: the application launches once, the
// script's background and foreground reach it, screenshots are written, and a
// bad script stops the run before launch.
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/EventScript.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunLoop.h"
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

// Records the lifecycle calls in order, counts frames through a scheduled callback and keeps each
// touch location in design coordinates.
class RecordingApp : public Application
{
public:
    bool applicationDidFinishLaunching() override
    {
        calls.push_back("launch");
        GLView* view = GLView::create("test");
        Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 128, 255, 255)));
        scene->schedule(
            [this](float) {
                // The counter only moves while the scheduler ticks, and stopAnimation in the
                // background pauses it; the frame counts checked below rely on that.
                if (++frames == 5 && whileRunning)
                    whileRunning();
            },
            0.0f, "count");
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            touches.push_back(touch->getLocation());
            return true;
        };
        // Scene-graph priority ties the listener to the scene, so it lasts as long as the scene
        // does.
        scene->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, scene);
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override
    {
        calls.push_back("background");
        Director::getInstance()->stopAnimation();
    }
    void applicationWillEnterForeground() override
    {
        calls.push_back("foreground");
        Director::getInstance()->startAnimation();
    }
    std::vector<std::string> calls;
    int frames = 0;
    // Runs on the fifth frame, the scene entered.
    std::function<void()> whileRunning;
    std::vector<Vec2> touches;
};

// Pushes a synthetic left-button event onto SDL's queue at window-pixel coordinates, where the run
// loop picks it up as it would a real mouse click.
void pushMouseButton(Uint32 type, int x, int y)
{
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    SDL_PushEvent(&event);
}

class HeadlessRun : public ::testing::Test
{
protected:
    // LaunchOptions::current() is shared, so it goes back to defaults before the next test.
    void TearDown() override { LaunchOptions::current() = LaunchOptions(); }

    std::string write(const std::string& name, const std::string& text)
    {
        const std::string path = scratch.root() + name;
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the run reads it.
        std::ofstream(path) << text;
        return path;
    }

    zgtest::TempResources scratch;
};

TEST_F(HeadlessRun, ScriptDrivesTheApplicationAndWritesScreenshots)
{
    LaunchOptions options;
    options.headless = true;
    options.profile = DeviceProfile{"tall", 640, 1136};
    // The 30 steps between 0.5 s and 1 s imply 60 steps per second, so 120 steps make a two-second
    // run and every time in the script falls inside it.
    options.frames = 120;
    const std::string shot = scratch.root() + "mid.png";
    const std::string last = scratch.root() + "last.png";
    // Each script line gives a time in seconds, a command and its arguments.
    options.scriptFile = write("run.txt", "0.5 background\n1 foreground\n1.2 screenshot " + shot + "\n");
    options.screenshotFile = last;
    LaunchOptions::current() = options;

    RecordingApp app;
    EXPECT_EQ(runApplicationLoop(app, options), 0);
    const std::vector<std::string> expected = {"launch", "background", "foreground"};
    EXPECT_EQ(app.calls, expected);
    // 120 steps, 30 of them stopped in the background; the timer arms on its first tick.
    EXPECT_NEAR(app.frames, 120 - 30 - 2, 2);
    // Both the mid-run screenshot and the final one must have the profile's 640x1136 size.
    for (const std::string& file : {shot, last}) {
        SDL_Surface* picture = IMG_Load(file.c_str());
        ASSERT_NE(picture, nullptr) << file;
        EXPECT_EQ(picture->w, 640);
        EXPECT_EQ(picture->h, 1136);
        SDL_FreeSurface(picture);
    }
}

TEST_F(HeadlessRun, AWaitLengthensTheRunAndHoldsTheScreenshotAfterIt)
{
    LaunchOptions options;
    options.headless = true;
    options.frames = 30;
    const std::string shot = scratch.root() + "after-wait.png";
    options.scriptFile = write("wait.txt", "0.1 wait-until frame-40 5\n0.2 screenshot " + shot + "\n");
    LaunchOptions::current() = options;

    RecordingApp app;
    // Registered before the run, because the script names the condition "frame-40"; the lambda
    // reads app.frames by reference as the run goes on.
    addScriptCondition("frame-40", [&app] { return app.frames >= 40; });
    EXPECT_EQ(runApplicationLoop(app, options), 0);
    // Waited from 0.1 s until frame 40: the 30 steps asked for plus the 34 or so of the wait.
    EXPECT_NEAR(app.frames, 64, 3);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

TEST_F(HeadlessRun, MouseInALetterboxedWindowTouchesTheDesignPointUnderIt)
{
    LaunchOptions options;
    options.headless = true;
    options.frames = 20;
    options.windowWidth = 900;
    options.windowHeight = 600;
    LaunchOptions::current() = options;
    RecordingApp app;
    // The phone's 640x960 frame is 400x600 pixels in the middle of the window.
    app.whileRunning = [] {
        // The 900x600 window holds a 400x600 frame, leaving a margin of (900-400)/2 = 250 on the
        // left; a point 100 right and 150 down scales by 640/400 = 1.6 to design x 160, and y 240
        // from the top, which is 960-240 = 720 with y pointing up.
        pushMouseButton(SDL_MOUSEBUTTONDOWN, 250 + 100, 150);
        pushMouseButton(SDL_MOUSEBUTTONUP, 250 + 100, 150);
    };
    EXPECT_EQ(runApplicationLoop(app, options), 0);
    // One press and one release give exactly one touch begin.
    ASSERT_EQ(app.touches.size(), 1u);
    EXPECT_NEAR(app.touches[0].x, 160, 0.01);
    EXPECT_NEAR(app.touches[0].y, 720, 0.01);
}

TEST_F(HeadlessRun, BadScriptStopsBeforeLaunch)
{
    LaunchOptions options;
    options.headless = true;
    options.frames = 10;
    // The first line is a valid tap; the second has words where the first has numbers, and that
    // alone fails the script.
    options.scriptFile = write("bad.txt", "0 tap 1 2\n0.5 tap here\n");
    RecordingApp app;
    EXPECT_NE(runApplicationLoop(app, options), 0);
    // No calls recorded means applicationDidFinishLaunching never ran, so the script was checked
    // before launch.
    EXPECT_TRUE(app.calls.empty());
}

}  // namespace
