#pragma once
// The view the game draws into: a window (accelerated, vsync, HiDPI-aware,
// resizable, F11 or Alt+Enter for fullscreen) or headless (a software renderer
// into memory; no display needed). The frame size is the device profile in
// pixels; the design resolution maps game points onto it. A window or headless
// output of another shape shows the frame letterboxed between black bars, and
// nothing is drawn outside it: the player sees what the device's screen would.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class Renderer;

enum class ResolutionPolicy {
    /** The design width fills the frame; the design height follows the frame's aspect. */
    FIXED_WIDTH,
    /** The design height fills the frame; the design width follows the frame's aspect. */
    FIXED_HEIGHT,
};

class GLView : public Ref
{
public:
    /** A window, or headless when the launch options say so; sized to the launch profile. */
    static GLView* create(const std::string& viewName);
    /** A view drawing a frameWidth x frameHeight frame into memory of the output's size (0: the frame's). */
    static GLView* createHeadless(int frameWidth, int frameHeight, int outputWidth = 0, int outputHeight = 0);
    /**
     * A window showing a frameWidth x frameHeight frame, windowWidth x windowHeight
     * large, or when those are 0 the frame's size shrunk to fit the desktop.
     */
    static GLView* createWindow(const std::string& viewName, int frameWidth, int frameHeight, int windowWidth = 0,
                                int windowHeight = 0);
    ~GLView() override;

    bool isHeadless() const { return _window == nullptr; }
    bool isOpenGLReady() const { return _sdlRenderer != nullptr; }
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return _designResolutionSize; }
    Size getVisibleSize() const { return _designResolutionSize; }
    Vec2 getVisibleOrigin() const { return Vec2::ZERO; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    Renderer* getRenderer() const { return _renderer.get(); }
    SDL_Window* getWindow() const { return _window; }

    /** Fits the frame into the current output (letterbox) and tells the renderer. */
    void updateScreenMapping();
    /** Where the frame lies in the output's pixels now: the whole output but for the letterbox bars. */
    SDL_Rect getScreenRect() const { return currentMapping().screen; }
    /**
     * Between a window and the whole desktop (no change of the display's mode);
     * headless, nothing. Where the display leaves the window as it was (an X
     * server without a window manager) it stays a window, drawn for its size.
     */
    void toggleFullscreen();
    /** Shows the drawn frame (window only). */
    void swapBuffers();
    /** Converts a window position (SDL window coordinates) to view coordinates (design units, y down). */
    Vec2 windowToView(int x, int y) const;
    void setWindowTitle(const std::string& title);

private:
    /** How the frame fits the output as it is now. */
    struct Mapping {
        float fit;               // output pixels per frame pixel
        float offsetX, offsetY;  // output pixel of the design area's top-left corner
        SDL_Rect screen;         // the frame's output pixels
    };

    GLView() = default;
    Mapping currentMapping() const;
    /** Whether the display shows the window as SDL now takes it to be, or at least changed it, given a moment. */
    bool displayFollows(const SDL_Point& before) const;
    /** Makes SDL take the window as the display shows it: a window of that size. */
    void keepDisplayedSize(const SDL_Point& shown);
    /** Takes the renderer, sizes the frame, and hands the view to the autorelease pool. */
    bool initRenderer(SDL_Renderer* renderer, int frameWidth, int frameHeight);

    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    std::unique_ptr<Renderer> _renderer;
    Size _frameSize;
    Size _designResolutionSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
};

}  // namespace cocos2d
