#pragma once
// Pictures are encoded in memory and written to their file in one piece
// (replaceFile), so that a failed write is seen and reported: SDL_image writing
// through a buffered stream drops the error of the last write and of the close.
#include <string>
#include <vector>

struct SDL_Surface;

namespace cocos2d {

/** PNG or JPEG data of the picture; empty (SDL's error set) when it cannot be encoded. */
std::vector<unsigned char> encodePng(SDL_Surface* picture);
std::vector<unsigned char> encodeJpeg(SDL_Surface* picture, int quality);

/** Writes the picture as a PNG file, encoded for speed (a screenshot); false with the reason in problem. */
bool savePngFile(SDL_Surface* picture, const std::string& path, std::string& problem);

}  // namespace cocos2d
