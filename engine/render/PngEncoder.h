#pragma once
// Encodes pixels as a PNG for a screenshot, where the time to write it counts
// and its size hardly does: the fastest deflate level and no row filters. A
// 640x960 frame takes about a third of the time SDL_image's default settings
// take, for a file about a seventh larger; the pixels are the same.
#include <SDL.h>

#include <string>
#include <vector>

namespace cocos2d {

/** The picture as a PNG with an alpha channel; empty with the reason in `error` when it cannot be encoded. */
std::vector<unsigned char> encodePngQuickly(SDL_Surface* picture, std::string& error);

}  // namespace cocos2d
