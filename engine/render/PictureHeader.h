#pragma once
// The size a picture file claims in its header, read without decoding it, so
// that a picture too large to draw is refused before its pixels are allocated.
#include <string>

namespace cocos2d {

/** Width and height from a PNG or JPEG header; false for other or unreadable files. */
bool readPictureSize(const std::string& path, int& width, int& height);

}  // namespace cocos2d
