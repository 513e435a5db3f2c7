#pragma once
// Draws in world design points onto the current target: the screen (through
// the view's scale and letterbox offset) or a render texture (one design point
// per texture pixel). Every call draws at once, in the order of the calls.
#include <SDL.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace cocos2d {

class Texture2D;

class Renderer
{
public:
    explicit Renderer(SDL_Renderer* renderer);

    SDL_Renderer* getSDLRenderer() const { return _sdl; }

    /**
     * Sets how world design points map to the screen: x_px = offsetX + x * scaleX,
     * y_px = offsetY + (designHeight - y) * scaleY. Nothing is drawn on the
     * screen outside the screen rectangle (pixels): the letterbox bars stay bare.
     */
    void setScreenMapping(float scaleX, float scaleY, float offsetX, float offsetY, float designHeight,
                          const SDL_Rect& screen);

    /** Fills the whole current target (ignores clipping). */
    void clear(const Color4B& color);

    /**
     * Draws the part texRect (texture pixels, y down) of a texture over the
     * quad (0,0)-(quadSize) of a node whose transform maps node space to world
     * points, modulated by the colour (its alpha is the opacity).
     */
    void drawTexture(Texture2D* texture, const Rect& texRect, const Size& quadSize, const AffineTransform& transform,
                     const Color4B& color, bool flipX = false, bool flipY = false);
    /**
     * While on, drawing draws nothing: every picture a quad would show is asked
     * for (Texture2D::requestPixels), so that a frame's pictures can be decoded
     * side by side before the frame draws them one by one.
     */
    void setRequestingOnly(bool on) { _requestingOnly = on; }
    /** Fills rect (node space) under the transform with a colour. */
    void drawSolidRect(const Rect& rect, const AffineTransform& transform, const Color4B& color);

    /** Limits drawing to a world rectangle (intersected with the enclosing one) until popClipRect. */
    void pushClipRect(const Rect& worldRect);
    void popClipRect();

    /**
     * Draws into the texture until endRenderTarget: pointsSize design points
     * map onto its pixels, origin bottom-left. Clipping starts afresh inside.
     */
    void beginRenderTarget(Texture2D* target, const Size& pointsSize);
    void endRenderTarget();

    /** Reads the current target's pixels as RGBA rows, top row first. */
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

    /** Queues work for the next frame's drawing, after the scene is drawn (deferred saves). */
    void addCommand(const std::function<void()>& command);
    /** Runs the commands queued before this frame; ones queued meanwhile wait for the next. */
    void runQueuedCommands();
    bool hasQueuedCommands() const { return !_queuedCommands.empty(); }

private:
    /** Draws an unrotated quad as a scaled, possibly mirrored copy. */
    void copyUpright(SDL_Texture* texture, const Rect& texRect, const SDL_Vertex v[4], const SDL_Color& color);

    struct Mapping {
        float scaleX = 1.0f, scaleY = 1.0f, offsetX = 0.0f, offsetY = 0.0f, height = 0.0f;
        // Where drawing may reach, in pixels; empty for the whole target.
        SDL_Rect limit = {0, 0, 0, 0};
    };
    struct Target {
        SDL_Texture* texture;
        Mapping mapping;
        std::vector<SDL_Rect> clips;
    };

    void toPixels(const Vec2& world, float& x, float& y) const;
    void applyClip();
    /** Draws the quad unless it lies wholly outside the target's visible part. */
    void drawQuad(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]);
    /** Hands the quad to SDL as two triangles. */
    void submitQuad(SDL_Texture* texture, const SDL_Vertex (&vertices)[4]);
    bool overhangsVisibleArea(const SDL_Vertex (&v)[4]) const;
    bool liesOutsideVisibleArea(const SDL_Vertex (&vertices)[4]) const;

    SDL_Renderer* _sdl;
    Mapping _mapping;
    std::vector<SDL_Rect> _clips;
    // The pixels drawing can reach now: the target's, within the clip rectangle.
    SDL_Rect _visible = {0, 0, 0, 0};
    std::vector<Target> _targets;
    std::vector<std::function<void()>> _queuedCommands;
    bool _requestingOnly = false;
};

}  // namespace cocos2d
