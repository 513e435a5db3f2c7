/*
 * Builds the view the game draws into: either an SDL window with an accelerated renderer (software
 * if that fails) or an offscreen 32-bit surface with a software renderer. Both builders hand their
 * SDL renderer to initRenderer, which wraps it in a Renderer, sizes the frame and design area, and
 * autoreleases the view; if they fail, the half-built view is deleted. The letterbox mapping is
 * recomputed from the renderer's current output size on each call of currentMapping, which
 * updateScreenMapping sends to the Renderer and windowToView inverts for input.
 * setDesignResolutionSize changes only the scales, so the Renderer learns of it at the next
 * updateScreenMapping.
 */
#include "engine/platform/GLView.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/DisplayedWindowSize.h"
#include "engine/platform/LaunchOptions.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

namespace {

// How long the display may take to show a change of fullscreen.
const Uint64 kDisplayAnswerMilliseconds = 500;

}  // namespace

GLView* GLView::create(const std::string& viewName)
{
    // The process-wide options are read here, so the command line must already have been parsed
    // into them; a window or output size of 0 stands for the frame's own size or a desktop fit.
    const LaunchOptions& options = LaunchOptions::current();
    if (options.headless)
        return createHeadless(options.profile.width, options.profile.height, options.windowWidth, options.windowHeight);
    return createWindow(viewName, options.profile.width, options.profile.height, options.windowWidth,
                        options.windowHeight);
}

GLView* GLView::createHeadless(int frameWidth, int frameHeight, int outputWidth, int outputHeight)
{
    // One non-positive side is enough to drop both: 900x0 gives an output the frame's size, never
    // a mixed shape.
    if (outputWidth <= 0 || outputHeight <= 0) {
        outputWidth = frameWidth;
        outputHeight = frameHeight;
    }
    GLView* view = new GLView();
    // A null surface gives a null renderer, which initRenderer refuses, so this failure ends in
    // the log line below.
    view->_surface = SDL_CreateRGBSurfaceWithFormat(0, outputWidth, outputHeight, 32, Texture2D::kDrawingFormat);
    SDL_Renderer* renderer = view->_surface != nullptr ? SDL_CreateSoftwareRenderer(view->_surface) : nullptr;
    // initRenderer fails before autorelease, so this delete is the only release; the destructor
    // frees whatever surface was made.
    if (!view->initRenderer(renderer, frameWidth, frameHeight)) {
        log("GLView: cannot make a headless %dx%d view: %s", frameWidth, frameHeight, SDL_GetError());
        delete view;
        return nullptr;
    }
    return view;
}

GLView* GLView::createWindow(const std::string& viewName, int frameWidth, int frameHeight, int windowWidth,
                             int windowHeight)
{
    // Video is started once and only for windows, so a headless run never needs a display.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("GLView: no video: %s", SDL_GetError());
        return nullptr;
    }
    // Shrink the window (not the frame) to fit the desktop, keeping the profile's shape.
    int windowW = frameWidth, windowH = frameHeight;
    SDL_Rect usable;
    // An explicit window size wins outright; the desktop is consulted only when none was given.
    if (windowWidth > 0 && windowHeight > 0) {
        windowW = windowWidth;
        windowH = windowHeight;
    } else if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // Never above 1, so the window never grows past the frame: frame 640x960 on a 1920x1040
        // desktop gives min(1, 2.7, 0.975) = 0.975, a 624x936 window.
        const float fit = std::min({1.0f, 0.9f * usable.w / frameWidth, 0.9f * usable.h / frameHeight});
        windowW = static_cast<int>(frameWidth * fit);
        windowH = static_cast<int>(frameHeight * fit);
    }
    GLView* view = new GLView();
    view->_window = SDL_CreateWindow(viewName.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, windowW, windowH,
                                     SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
    SDL_Renderer* renderer = nullptr;
    if (view->_window != nullptr) {
        renderer = SDL_CreateRenderer(
            view->_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (renderer == nullptr) {
            log("GLView: no accelerated renderer (%s), drawing in software", SDL_GetError());
            // The window stays; only the drawing moves to software.
            renderer = SDL_CreateRenderer(view->_window, -1, SDL_RENDERER_SOFTWARE);
        }
    }
    // A window that could not be made leaves the renderer null and lands here, and the destructor
    // frees whatever window exists.
    if (!view->initRenderer(renderer, frameWidth, frameHeight)) {
        log("GLView: cannot open a window: %s", SDL_GetError());
        delete view;
        return nullptr;
    }
    return view;
}

bool GLView::initRenderer(SDL_Renderer* renderer, int frameWidth, int frameHeight)
{
    if (renderer == nullptr)
        return false;
    // The view now owns the SDL renderer; the destructor destroys it. The design area starts as
    // the frame itself, at scale 1.
    _sdlRenderer = renderer;
    _renderer.reset(new Renderer(renderer));
    _frameSize = Size(static_cast<float>(frameWidth), static_cast<float>(frameHeight));
    _designResolutionSize = _frameSize;
    autorelease();
    return true;
}

GLView::~GLView()
{
    // The Renderer wrapper was built on the SDL renderer, so it goes first, and Texture2D is told
    // before that SDL renderer is destroyed.
    _renderer.reset();
    if (_sdlRenderer != nullptr) {
        Texture2D::forgetRenderer(_sdlRenderer);
        SDL_DestroyRenderer(_sdlRenderer);
    }
    if (_surface != nullptr)
        SDL_FreeSurface(_surface);
    if (_window != nullptr)
        SDL_DestroyWindow(_window);
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy)
{
    // A non-positive size is ignored and the previous design area and scales stay.
    if (width <= 0 || height <= 0)
        return;
    _scaleX = _frameSize.width / width;
    _scaleY = _frameSize.height / height;
    _designResolutionSize = Size(width, height);
    // One scale is kept for both axes and the other design side is widened to fill the frame.
    // Frame 640x1136, design 640x960: FIXED_WIDTH keeps scale 1 and a 640x1136 design;
    // FIXED_HEIGHT takes 1136/960 ≈ 1.183 and a design width of ceil(540.8) = 541.
    if (policy == ResolutionPolicy::FIXED_WIDTH) {
        _scaleY = _scaleX;
        _designResolutionSize.height = std::ceil(_frameSize.height / _scaleY);
    } else {
        _scaleX = _scaleY;
        _designResolutionSize.width = std::ceil(_frameSize.width / _scaleX);
    }
}

GLView::Mapping GLView::currentMapping() const
{
    int outW = 0, outH = 0;
    // The headless renderer's output is the surface; if the size cannot be read, the output is
    // taken to be the frame, giving a fit of 1.
    if (SDL_GetRendererOutputSize(_sdlRenderer, &outW, &outH) != 0 || outW <= 0 || outH <= 0) {
        outW = static_cast<int>(_frameSize.width);
        outH = static_cast<int>(_frameSize.height);
    }
    Mapping m;
    // The smaller ratio fits the whole frame: a 1920x1080 output and a 640x960 frame give min(3,
    // 1.125) = 1.125, a 720x1080 frame at x 600, y 0.
    m.fit = std::min(outW / _frameSize.width, outH / _frameSize.height);
    // The frame is centred in the output on whole pixels, so that its edges are
    // the clipping's; the design area is centred in the frame.
    const int frameW = std::max(1, static_cast<int>(std::lround(_frameSize.width * m.fit)));
    const int frameH = std::max(1, static_cast<int>(std::lround(_frameSize.height * m.fit)));
    m.screen = SDL_Rect{(outW - frameW) / 2, (outH - frameH) / 2, frameW, frameH};
    // The ceil in setDesignResolutionSize can make the design area overhang the frame by a
    // fraction: 541 × 1.183 ≈ 640.2 gives viewportX ≈ −0.09.
    const float viewportX = (_frameSize.width - _designResolutionSize.width * _scaleX) / 2.0f;
    const float viewportY = (_frameSize.height - _designResolutionSize.height * _scaleY) / 2.0f;
    m.offsetX = static_cast<float>(m.screen.x) + viewportX * m.fit;
    m.offsetY = static_cast<float>(m.screen.y) + viewportY * m.fit;
    return m;
}

void GLView::updateScreenMapping()
{
    const Mapping m = currentMapping();
    // The scales passed are design units to output pixels, the product of the design scale and the
    // letterbox fit.
    _renderer->setScreenMapping(_scaleX * m.fit, _scaleY * m.fit, m.offsetX, m.offsetY, _designResolutionSize.height,
                                m.screen);
}

void GLView::toggleFullscreen()
{
    // A headless view has no window to change.
    if (_window == nullptr)
        return;
    const Uint32 desktop = SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The desktop flag includes the plain fullscreen bit, so all its bits must be set; a
    // plain-fullscreen window does not count as desktop fullscreen.
    const bool full = (SDL_GetWindowFlags(_window) & desktop) == desktop;
    // Taken before the change, so displayFollows can tell whether the display did anything with
    // it.
    const SDL_Point before = displayedWindowSize(_window);
    if (SDL_SetWindowFullscreen(_window, full ? 0 : desktop) != 0) {
        log("GLView: cannot %s fullscreen: %s", full ? "leave" : "enter", SDL_GetError());
        return;
    }
    if (!displayFollows(before))
        keepDisplayedSize(before);
    updateScreenMapping();
}

bool GLView::displayFollows(const SDL_Point& before) const
{
    // A window manager answers within a few frames; waiting longer only
    // holds up a display that has none.
    const Uint64 giveUp = SDL_GetTicks64() + kDisplayAnswerMilliseconds;
    // Polls every 10 ms for up to half a second; it succeeds once the display shows the size SDL
    // reports or any size other than the one before.
    for (;;) {
        SDL_Point expected{0, 0};
        SDL_GetWindowSize(_window, &expected.x, &expected.y);
        const SDL_Point shown = displayedWindowSize(_window);
        const bool same = shown.x == expected.x && shown.y == expected.y;
        const bool changed = shown.x != before.x || shown.y != before.y;
        if (same || changed)
            return true;
        if (SDL_GetTicks64() >= giveUp)
            return false;
        SDL_Delay(10);
    }
}

void GLView::keepDisplayedSize(const SDL_Point& shown)
{
    log("GLView: the display left the window at %dx%d (no window manager answered); it stays a window that size",
        shown.x, shown.y);
    // SDL would go on drawing for the desktop's size into the window's pixels:
    // back to a window, and SDL told the size the window really has.
    if ((SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(_window, 0);
    // Makes SDL's idea of the window's size match what the display shows, so the output and the
    // letterbox are computed for it.
    SDL_SetWindowSize(_window, shown.x, shown.y);
}

void GLView::swapBuffers()
{
    // Headless drawing stays in the surface; there is nothing to present.
    if (_window != nullptr)
        SDL_RenderPresent(_sdlRenderer);
}

Vec2 GLView::windowToView(int x, int y) const
{
    float px = static_cast<float>(x), py = static_cast<float>(y);
    if (_window != nullptr) {
        // HiDPI: window coordinates are points; the output is in pixels.
        int winW = 0, winH = 0, outW = 0, outH = 0;
        SDL_GetWindowSize(_window, &winW, &winH);
        SDL_GetRendererOutputSize(_sdlRenderer, &outW, &outH);
        if (winW > 0 && winH > 0) {
            // Scales points to pixels: a 800x600 window drawn at 1600x1200 maps point (100, 50) to
            // pixel (200, 100).
            px = px * outW / winW;
            py = py * outH / winH;
        }
    }
    const Mapping m = currentMapping();
    // The inverse of the renderer's mapping: remove the design area's corner, then divide by
    // design scale times fit.
    return Vec2((px - m.offsetX) / (_scaleX * m.fit), (py - m.offsetY) / (_scaleY * m.fit));
}

void GLView::setWindowTitle(const std::string& title)
{
    if (_window != nullptr)
        SDL_SetWindowTitle(_window, title.c_str());
}

}  // namespace cocos2d
