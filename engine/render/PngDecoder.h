#pragma once
// Decodes a PNG file straight into RGBA pixels, safe to run on any thread.
// The pixels are written once: no zero-filled picture is made first, and no
// second copy in another layout.
#include <SDL.h>

#include <string>

namespace cocos2d {

/**
 * The picture as an RGBA8888 surface (the layout every texture keeps), or null
 * with the reason in `error`. Sides larger than `largestSide` are refused.
 */
SDL_Surface* decodePngFile(const std::string& path, int largestSide, std::string& error);

}  // namespace cocos2d
