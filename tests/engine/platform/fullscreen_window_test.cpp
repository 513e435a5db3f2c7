// F11 and Alt+Enter in a real window on an X server of the test's own, which
// has no window manager: the window cannot change its size there, and the game
// must go on drawing for the size it has, after each key, not for the desktop.
#include <SDL.h>

#include <vector>

#include "engine/platform/DisplayedWindowSize.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/platform/RunLoop.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/VirtualDisplay.h"

USING_NS_CC;

namespace {

const int kWindowWidth = 640;
const int kWindowHeight = 960;

// What the game draws for, and what the display shows, after one key.
struct Seen {
    SDL_Point drawnFor;
    SDL_Rect frame;
    SDL_Point shown;
};

SDL_Event fullscreenKey(SDL_Keycode key, Uint16 modifiers)
{
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

// Presses each key in turn, a few frames apart, and looks at the window after each.
class KeyPressingApp : public Application
{
public:
    explicit KeyPressingApp(std::vector<SDL_Event> keys) : _keys(std::move(keys)) {}

    bool applicationDidFinishLaunching() override
    {
        GLView* view = GLView::create("fullscreen test");
        if (view == nullptr)
            return false;
        Director::getInstance()->setOpenGLView(view);
        view->setDesignResolutionSize(640, 960, ResolutionPolicy::FIXED_WIDTH);
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B(0, 128, 255, 255)));
        scene->schedule([this](float) { onFrame(); }, 0.0f, "keys");
        Director::getInstance()->runWithScene(scene);
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}

    std::vector<Seen> seen;

private:
    void onFrame()
    {
        const int step = ++_frames / kFramesApart;
        if (_frames % kFramesApart != 0)
            return;
        if (step > 1)
            look();
        if (step - 1 < static_cast<int>(_keys.size()))
            SDL_PushEvent(&_keys[step - 1]);
        else
            Director::getInstance()->end();
    }

    void look()
    {
        GLView* view = Director::getInstance()->getOpenGLView();
        SDL_Point drawnFor{0, 0};
        SDL_GetRendererOutputSize(SDL_GetRenderer(view->getWindow()), &drawnFor.x, &drawnFor.y);
        seen.push_back(Seen{drawnFor, view->getScreenRect(), displayedWindowSize(view->getWindow())});
    }

    static constexpr int kFramesApart = 5;
    std::vector<SDL_Event> _keys;
    int _frames = 0;
};

class FullscreenWithoutWindowManager : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!display.ready())
            GTEST_SKIP() << display.problem();
        LaunchOptions options;
        options.windowWidth = kWindowWidth;
        options.windowHeight = kWindowHeight;
        LaunchOptions::current() = options;
    }
    void TearDown() override
    {
        LaunchOptions::current() = LaunchOptions();
        // The X server goes with the fixture: SDL lets go of it first.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    VirtualDisplay display;
};

TEST_F(FullscreenWithoutWindowManager, EveryKeyLeavesTheWholeGameInTheWindow)
{
    KeyPressingApp app({fullscreenKey(SDLK_F11, KMOD_NONE), fullscreenKey(SDLK_F11, KMOD_NONE),
                        fullscreenKey(SDLK_RETURN, KMOD_LALT), fullscreenKey(SDLK_RETURN, KMOD_LALT)});
    ASSERT_EQ(runApplicationLoop(app, LaunchOptions::current()), 0);
    ASSERT_EQ(app.seen.size(), 4u) << "a look after every key";
    for (std::size_t key = 0; key < app.seen.size(); ++key) {
        const Seen& seen = app.seen[key];
        EXPECT_EQ(seen.shown.x * 10000 + seen.shown.y, kWindowWidth * 10000 + kWindowHeight)
            << "key " << key << ": the display has no window manager to change the window";
        EXPECT_EQ(seen.drawnFor.x * 10000 + seen.drawnFor.y, kWindowWidth * 10000 + kWindowHeight)
            << "key " << key << ": drawn for " << seen.drawnFor.x << "x" << seen.drawnFor.y;
        EXPECT_TRUE(seen.frame.x == 0 && seen.frame.y == 0 && seen.frame.w == kWindowWidth &&
                    seen.frame.h == kWindowHeight)
            << "key " << key << ": the game fills " << seen.frame.w << "x" << seen.frame.h << " at " << seen.frame.x
            << "," << seen.frame.y;
    }
}

}  // namespace
