/*
 * Fills a new RGBA32 surface with a checkerboard of 8-pixel magenta and black squares.
 */
#include "engine/render/PlaceholderPixels.h"

namespace cocos2d {

SDL_Surface* placeholderPixels(int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr)
        return nullptr;
    const Uint32 magenta = SDL_MapRGBA(surface->format, 255, 0, 255, 255);
    const Uint32 black = SDL_MapRGBA(surface->format, 0, 0, 0, 255);
    for (int y = 0; y < height; ++y) {
        // Rows are addressed by pitch, which can exceed width * 4.
        Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        // Pixel (10, 3) gives (1 + 0) % 2 = 1, so it is black.
        for (int x = 0; x < width; ++x)
            row[x] = ((x / 8) + (y / 8)) % 2 == 0 ? magenta : black;
    }
    return surface;
}

}  // namespace cocos2d
