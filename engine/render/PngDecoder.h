#pragma once
// Decodes a PNG file straight into BGRA pixels, safe to run on any thread.
// The pixels are written once: no zero-filled picture is made first, and on a
// little-endian machine no second copy in another layout follows.
#include <SDL.h>

#include <string>

namespace cocos2d {

/**
 * The picture as a surface of blue, green, red and alpha bytes (on a
 * little-endian machine the ARGB8888 layout every texture keeps), or null with
 * the reason in `error`. Sides larger than `largestSide` are refused.
 */
SDL_Surface* decodePngFile(const std::string& path, int largestSide, std::string& error);

}  // namespace cocos2d
