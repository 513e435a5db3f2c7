#pragma once

#include <SDL2/SDL.h>

namespace cocos2d {
namespace text {

// A surface's pixels as ARGB8888, read in place when they already are (a
// blended glyph from SDL_ttf is), and through a converted copy otherwise.
class ArgbSurface
{
public:
    explicit ArgbSurface(SDL_Surface* source)
        : _surface(source && source->format->format == SDL_PIXELFORMAT_ARGB8888
                       ? source
                       : SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_ARGB8888, 0)),
          _owned(_surface != source)
    {
        if (_surface)
            SDL_LockSurface(_surface);
    }
    ~ArgbSurface()
    {
        if (!_surface)
            return;
        SDL_UnlockSurface(_surface);
        if (_owned)
            SDL_FreeSurface(_surface);
    }
    ArgbSurface(const ArgbSurface&) = delete;
    ArgbSurface& operator=(const ArgbSurface&) = delete;

    explicit operator bool() const { return _surface != nullptr; }
    int width() const { return _surface->w; }
    int height() const { return _surface->h; }
    const Uint32* row(int y) const
    {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(_surface->pixels) + y * _surface->pitch);
    }

private:
    SDL_Surface* _surface;
    bool _owned;
};

}  // namespace text
}  // namespace cocos2d
