#pragma once
// A picture ready to draw. Holds the decoded pixels and makes the renderer's
// texture from them on first draw, so pictures can be loaded before a window
// exists. A picture read from a file lets its pixels go once the texture holds
// them, and reads the file again should it need them (a new renderer). A
// render-target texture has no pixels of its own: it is drawn into.
// A picture may still be decoding on a worker thread: its size is known from
// the file's header, and its pixels are waited for when first needed.
#include <SDL.h>

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class PendingPicture;

class Texture2D : public Ref
{
public:
    /** Pixel layouts a caller may ask for; every texture is stored in kDrawingFormat. */
    enum class PixelFormat { RGBA8888, RGB888 };

    /**
     * The one layout of pictures, render targets and the headless screen. SDL's
     * software renderer blends and scales a picture onto a target of the same
     * 32-bit ARGB layout with its generated blitters; any other pairing (RGBA
     * pictures on an RGBA screen included) falls to its generic per-pixel path,
     * about two and a half times slower.
     */
    static constexpr Uint32 kDrawingFormat = SDL_PIXELFORMAT_ARGB8888;

    Texture2D();
    ~Texture2D() override;

    /**
     * Forgets the textures every picture made for a renderer that is going away
     * (they die with it); a picture that is drawn again later makes a new one.
     */
    static void forgetRenderer(SDL_Renderer* renderer);

    /** Takes ownership of the surface (any format; converted to kDrawingFormat). */
    bool initWithSurface(SDL_Surface* surface);
    /**
     * A picture of the given size whose pixels are being decoded; one that
     * fails to decode, or decodes to another size, shows the placeholder's squares.
     */
    void initWithPendingPicture(std::shared_ptr<PendingPicture> pending, int pixelsWide, int pixelsHigh);
    /**
     * Copies a rectangle of a picture of the same size into this one, and into
     * the renderer's texture when there is one: a small change costs no upload
     * of the whole picture.
     */
    void updateRegion(const SDL_Surface* source, const SDL_Rect& rect);
    /** A texture that a Renderer can draw into (see Renderer::beginRenderTarget). */
    bool initAsRenderTarget(SDL_Renderer* renderer, int pixelsWide, int pixelsHigh);

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    /** The size in design points (one point per pixel). */
    Size getContentSize() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }

    /** Nearest-neighbour sampling, for pixel-exact digit strips. */
    void setAliasTexParameters();
    /** Linear sampling (the default). */
    void setAntiAliasTexParameters();
    bool isAliased() const { return _aliased; }
    /** Every pixel is fully opaque (never so for a render target). */
    bool isOpaque() const { return _opaque; }

    /** The renderer's texture, made on first use for that renderer; null when it cannot be made. */
    SDL_Texture* getSDLTexture(SDL_Renderer* renderer);
    /**
     * The picture will be drawn soon: its texture may be made between frames,
     * ahead of its first draw (see makeOneTextureAhead).
     */
    void markWantedSoon();
    /** A frame is about to draw it: pixels still to be decoded go ahead of the work for later. */
    void requestPixels();
    /**
     * Makes the renderer's texture for one picture wanted soon that has none
     * yet and whose pixels are decoded, so that the frame first drawing it need
     * not: a large picture costs a frame milliseconds on a software OpenGL.
     * False when no such picture is left. Pictures nobody said are wanted soon
     * (a floor far up the tower) keep no texture until they show.
     */
    static bool makeOneTextureAhead(SDL_Renderer* renderer);
    /** How many pictures wanted soon have no texture of the renderer yet, decoded or not. */
    static int texturesStillWanted(SDL_Renderer* renderer);
    /** How many renderer textures pictures have made so far, ahead or in a frame. */
    static long texturesMade();
    /** The decoded pixels in kDrawingFormat; null for a render target. */
    SDL_Surface* getSurface();
    /** The surface in kDrawingFormat, converted (and the original freed) when it is in another. */
    static SDL_Surface* intoDrawingFormat(SDL_Surface* surface);
    /** No pixel of the area of a kDrawingFormat surface lets anything through. */
    static bool everyPixelOpaque(const SDL_Surface* pixels, const SDL_Rect& area);

private:
    void applyScaleMode();
    void destroyTexture();
    void setSurface(SDL_Surface* pixels);
    void setSurface(SDL_Surface* pixels, bool opaque);
    /** The placeholder's squares at the size the header gave. */
    void showPlaceholder();
    /** Brings in the pixels of a pending picture, waiting for them if need be. */
    void receivePendingPixels();
    /** Wanted soon, with pixels (or pixels to come), and no texture of the renderer yet. */
    bool stillWantedBy(SDL_Renderer* renderer) const;

    SDL_Surface* _surface = nullptr;
    std::shared_ptr<PendingPicture> _pending;
    // The file the pixels were decoded from, which can give them again; empty when they came from elsewhere.
    std::string _file;
    SDL_Texture* _texture = nullptr;
    SDL_Renderer* _textureOwner = nullptr;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    bool _aliased = false;
    bool _opaque = false;
    bool _wantedSoon = false;
    // Its pixels could not be made into a texture: not tried again ahead of a draw.
    bool _textureFailed = false;
};

}  // namespace cocos2d
