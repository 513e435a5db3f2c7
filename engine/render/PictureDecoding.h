#pragma once
// Pictures from files and from the network are decoded one way: PNG, JPEG,
// BMP and GIF only, each by its own decoder as its header says, and only when
// the header claims no more than the largest picture drawn. Anything
// else is refused with one log line before a decoder sees it: a small file
// can claim a size that takes gigabytes to decode.
#include <cstddef>
#include <string>

struct SDL_Surface;

namespace cocos2d {

/** Larger than any picture an application is expected to draw (backgrounds are under 1600 points a side). */
const long kLargestPictureSide = 4096;

/** The decoded picture (the caller frees it), or null with one log line naming `name`. */
SDL_Surface* decodePicture(const unsigned char* data, size_t size, const std::string& name);

/** The same for a picture file. */
SDL_Surface* decodePictureFile(const std::string& path);

}  // namespace cocos2d
