#pragma once

#include <SDL2/SDL.h>

namespace cocos2d {
namespace text {

// A surface's pixels as ARGB8888, read in place when they already are (a
// blended glyph from SDL_ttf is), and through a converted copy otherwise.
class ArgbSurface {
public:
    explicit ArgbSurface(SDL_Surface* source)
        : surface_(source && source->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? source
                       : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0))
        , owned_(surface_ != source)
    {
        if (surface_)
            SDL_LockSurface(surface_);
    }
    ~ArgbSurface()
    {
        if (!surface_)
            return;
        SDL_UnlockSurface(surface_);
        if (owned_)
            SDL_FreeSurface(surface_);
    }
    ArgbSurface(const ArgbSurface&) = delete;
    ArgbSurface& operator=(const ArgbSurface&) = delete;

    explicit operator bool() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    const Uint32* row(int y) const
    {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch);
    }

private:
    SDL_Surface* surface_;
    bool owned_;
};

} // namespace text
} // namespace cocos2d
