/*
 * Drives the engine's singleton Director for tests: the constructor resets touch input, the
 * director and the wall clock, then installs a headless view for a named device profile with
 * draw-on-demand on, and the destructor resets the same singletons. Time moves only through step,
 * which calls drawScene with the fixed delta, so a test sees exactly the frames it asks for.
 * Touches go through the shared TouchInput in design points, pixel reads go through
 * readFramePixels, and playScript alternates scripted events with steps. TempResources points
 * FileUtils at a fresh temporary root searched through "hd" and restores the previous root and
 * paths when it goes.
 */
#include "tests/support/HeadlessEngine.h"

#include <SDL_image.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/events/TouchInput.h"
#include "engine/platform/EventScript.h"
#include "engine/platform/LaunchOptions.h"

namespace zgtest {

USING_NS_CC;

// The delta is the interval as a float, so the default 1/60 steps about 0.01667 s per frame.
HeadlessEngine::HeadlessEngine(const std::string& profile, ResolutionPolicy policy, float designWidth,
                               float designHeight, double interval, const Size& windowSize)
    : _dt(static_cast<float>(interval))
{
    Director* director = Director::getInstance();
    // These singletons outlive each test, so they are reset on the way in as well as on the way
    // out.
    TouchInput::shared().reset();
    director->reset();
    DeviceProfile device;
    // An unknown profile fails the test but carries on as the phone so the rest still runs; a view
    // that cannot be made leaves the director without one.
    if (!DeviceProfile::byName(profile, device)) {
        ADD_FAILURE() << "unknown profile " << profile;
        device = DeviceProfile::phone();
    }
    GLView* view = GLView::createHeadless(device.width, device.height, static_cast<int>(windowSize.width),
                                          static_cast<int>(windowSize.height));
    if (view == nullptr) {
        ADD_FAILURE() << "no headless view: " << SDL_GetError();
        return;
    }
    director->setOpenGLView(view);
    view->setDesignResolutionSize(designWidth, designHeight, policy);
    director->setAnimationInterval(interval);
    director->setDrawOnDemand(true);
    // Drops any fixed time an earlier test left on the wall clock.
    WallClock::reset();
}

HeadlessEngine::~HeadlessEngine()
{
    // The test's listeners may be gone already: drop a held touch without telling them.
    TouchInput::shared().reset();
    Director::getInstance()->reset();
    WallClock::reset();
}

void HeadlessEngine::runScene(Scene* scene)
{
    Director::getInstance()->runWithScene(scene);
    step();
}

void HeadlessEngine::step(int frames)
{
    for (int i = 0; i < frames; ++i)
        Director::getInstance()->drawScene(_dt);
}

void HeadlessEngine::stepSeconds(double seconds)
{
    // The 1e-6 keeps floating error from adding a frame: at 1/60, 0.5 s is 30 frames, and a
    // quotient a hair above 30 would otherwise round up to 31; 0.51 s gives 31.
    step(static_cast<int>(std::ceil(seconds / _dt - 1e-6)));
}

void HeadlessEngine::touchBegan(float x, float y)
{
    TouchInput::shared().began(Vec2(x, y));
}
void HeadlessEngine::touchMoved(float x, float y)
{
    TouchInput::shared().moved(Vec2(x, y));
}
void HeadlessEngine::touchEnded(float x, float y)
{
    TouchInput::shared().ended(Vec2(x, y));
}
void HeadlessEngine::touchCancelled(float x, float y)
{
    TouchInput::shared().cancelled(Vec2(x, y));
}

// The finger stays down for exactly one stepped frame; no frame is stepped after the release.
void HeadlessEngine::tap(float x, float y)
{
    touchBegan(x, y);
    step();
    touchEnded(x, y);
}

std::vector<uint8_t> HeadlessEngine::framePixels(int& width, int& height) const
{
    std::vector<uint8_t> pixels;
    // Zeroed first so a failed read leaves a 0x0 frame beside the test failure.
    width = height = 0;
    if (!Director::getInstance()->readFramePixels(pixels, width, height))
        ADD_FAILURE() << "cannot read the frame";
    return pixels;
}

Color4B HeadlessEngine::pixelAt(float x, float y) const
{
    GLView* view = Director::getInstance()->getOpenGLView();
    int width = 0, height = 0;
    const std::vector<uint8_t> pixels = framePixels(width, height);
    // Design point to frame pixel, y down; sample the pixel's centre.
    const int px = static_cast<int>(std::floor(x * view->getScaleX()));
    const int py = static_cast<int>(std::floor((view->getDesignResolutionSize().height - y) * view->getScaleY()));
    if (px < 0 || py < 0 || px >= width || py >= height) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") lies outside the frame";
        return Color4B();
    }
    const uint8_t* p = &pixels[(static_cast<size_t>(py) * width + px) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

// A parse error fails the test and plays nothing; otherwise frame n is stepped with its game time
// n*dt handed to the player before and after the step, until the player reports done.
void HeadlessEngine::playScript(const std::string& text)
{
    std::vector<ScriptEvent> events;
    std::string error;
    if (!parseEventScript(text, events, error)) {
        ADD_FAILURE() << error;
        return;
    }
    ScriptPlayer player(std::move(events), TouchInput::shared());
    for (long frame = 0; !player.done(); ++frame) {
        const double gameTime = frame * static_cast<double>(_dt);
        player.beforeStep(gameTime);
        step();
        player.afterStep(gameTime);
    }
}

TempResources::TempResources()
{
    FileUtils* files = FileUtils::getInstance();
    // The old root and search paths are saved first so the destructor restores them even when no
    // folder could be made, in which case _root stays empty and FileUtils is left untouched.
    _previousRoot = files->getResourceRoot();
    _previousPaths = files->getSearchPaths();
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    char pattern[] = "/tmp/zg-resources-XXXXXX";
    const char* made = ::mkdtemp(pattern);
    if (made == nullptr) {
        ADD_FAILURE() << "cannot make a temporary folder";
        return;
    }
    _root = std::string(made) + "/";
    std::filesystem::create_directories(_root + "hd");
    files->setResourceRoot(_root);
    files->setSearchPaths({"hd"});
}

TempResources::~TempResources()
{
    FileUtils* files = FileUtils::getInstance();
    files->setResourceRoot(_previousRoot);
    files->setSearchPaths(_previousPaths);
    // The error_code overload keeps a failed removal from throwing during teardown.
    std::error_code ignored;
    if (!_root.empty())
        std::filesystem::remove_all(_root, ignored);
}

void TempResources::addPicture(const std::string& name, int width, int height, const Color4B& color)
{
    // Names may hold subfolders, which are made under hd before the one-colour RGBA surface is
    // saved as PNG.
    const std::string path = _root + "hd/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, color.r, color.g, color.b, color.a));
    if (IMG_SavePNG(surface, path.c_str()) != 0)
        ADD_FAILURE() << "cannot write " << path;
    SDL_FreeSurface(surface);
}

void TempResources::addFile(const std::string& name, const std::string& content)
{
    const std::string path = _root + "hd/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Binary mode writes the content byte for byte, with no line-ending translation.
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace zgtest
