// The click that brings the game's window to the front under a window manager
// is a player's first tap: it must reach the button under the pointer, not
// only raise the window. A real window on an X server of the test's own, with
// openbox managing it; another window takes the focus, then one click goes
// through the X server's input (XTest) as a mouse's would.
#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunLoop.h"
#include "tests/engine/platform/XDesktop.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/VirtualDisplay.h"

USING_NS_CC;

namespace {

using Clock = std::chrono::steady_clock;

const int kWindowWidth = 640;
const int kWindowHeight = 960;
// The button stands in the middle (window points, y down); the window's design area is its own size.
const int kButtonX = 320;
const int kButtonY = 480;
// Where the pointer goes after the click, still over the game but off the
// button: seen there, the game has had the press and the release before it.
const int kAfterClickY = kButtonY + 200;
// A slow machine takes seconds to start a window; a stuck step ends the run.
const auto kDeadline = std::chrono::seconds(60);

// The game's side: one button, and each frame a look at what the X side has
// done. The steps run in the window loop's frames, so the loop stays the
// game's own between them.
class FocusClickApp : public Application
{
public:
    explicit FocusClickApp(zgtest::XDesktop& desktop) : _desktop(desktop) {}

    bool applicationDidFinishLaunching() override
    {
        GLView* view = GLView::create("focus click test");
        if (view == nullptr)
            return false;
        Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(kWindowWidth, kWindowHeight, ResolutionPolicy::FIXED_WIDTH);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 128, 255, 255)));
        MenuItemImage* button = MenuItemImage::create("button.png", "button_on.png", [this](Ref*) { ++presses; });
        button->setPosition(Vec2(kButtonX, kWindowHeight - kButtonY));
        Menu* menu = Menu::create(button, nullptr);
        menu->setPosition(Vec2::ZERO);
        scene->addChild(menu);
        scene->schedule([this](float) { onFrame(); }, 0.0f, "steps");
        Director::getInstance()->runWithScene(scene);
        _deadline = Clock::now() + kDeadline;
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    enum class Step { WindowFocused, OtherWindowShown, FocusTakenAway, ClickSeen, Done };
    Step step = Step::WindowFocused;
    int presses = 0;

private:
    SDL_Window* window() const { return Director::getInstance()->getOpenGLView()->getWindow(); }
    bool focused() const { return SDL_GetKeyboardFocus() == window(); }

    void onFrame()
    {
        if (Clock::now() >= _deadline) {
            Director::getInstance()->end();
            return;
        }
        switch (step) {
        case Step::WindowFocused:
            if (focused()) {
                _desktop.openOtherWindow();
                step = Step::OtherWindowShown;
            }
            break;
        case Step::OtherWindowShown:
            if (_desktop.otherWindowShown()) {
                _desktop.activateOtherWindow();
                step = Step::FocusTakenAway;
            }
            break;
        case Step::FocusTakenAway:
            if (!focused()) {
                _desktop.click(window(), kButtonX, kButtonY, kButtonX, kAfterClickY);
                step = Step::ClickSeen;
            }
            break;
        case Step::ClickSeen: {
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            if (SDL_GetMouseFocus() == window() && x == kButtonX && y == kAfterClickY) {
                step = Step::Done;
                Director::getInstance()->end();
            }
            break;
        }
        case Step::Done: break;
        }
    }

    zgtest::XDesktop& _desktop;
    Clock::time_point _deadline;
};

class FocusClickUnderWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.ready())
            GTEST_SKIP() << display.problem();
        desktop.reset(new zgtest::XDesktop());
        if (!desktop->problem().empty())
            GTEST_SKIP() << desktop->problem();
        ASSERT_TRUE(desktop->waitForWindowManager(Clock::now() + kDeadline))
            << "openbox did not start managing windows";
        resources.addPicture("button.png", 200, 100, Color4B(200, 0, 0, 255));
        resources.addPicture("button_on.png", 200, 100, Color4B(0, 200, 0, 255));
        LaunchOptions options;
        options.windowWidth = kWindowWidth;
        options.windowHeight = kWindowHeight;
        LaunchOptions::current() = options;
    }
    void TearDown() override
    {
        LaunchOptions::current() = LaunchOptions();
        // SDL lets go of the X server first, then openbox and the test's own connection.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        desktop.reset();
    }

    VirtualDisplay display;
    std::unique_ptr<zgtest::XDesktop> desktop;
    zgtest::TempResources resources;
};

TEST_F(FocusClickUnderWindowManager, TheClickThatFocusesTheWindowPressesTheButtonUnderIt)
{
    FocusClickApp app(*desktop);
    ASSERT_EQ(runApplicationLoop(app, LaunchOptions::current()), 0);
    const char* const stuck[] = {"the game's window never had the focus", "the other window never showed",
                                 "the focus never left the game's window",
                                 "the pointer never reached the game's window after the click"};
    ASSERT_EQ(app.step, FocusClickApp::Step::Done) << stuck[static_cast<int>(app.step)];
    EXPECT_EQ(app.presses, 1) << "the one click that brought the window to the front pressed the button so often";
}

}  // namespace
