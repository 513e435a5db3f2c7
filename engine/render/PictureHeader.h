#pragma once
// The format and size a picture claims in its header, read without decoding
// it, so that a picture too large to draw, or in a format no decoder of ours
// should see, is refused before its pixels are allocated.
#include <cstddef>

namespace cocos2d {

enum class PictureFormat { PNG, JPEG, BMP, GIF, OTHER };

struct PictureHeader {
    PictureFormat format = PictureFormat::OTHER;
    // The largest picture a decoder would allocate for it (for a GIF, the
    // larger of its screen and its first frame).
    long width = 0;
    long height = 0;
};

/** The header at the start of the bytes; OTHER for other formats and for a header cut short. */
PictureHeader readPictureHeader(const unsigned char* data, size_t size);

}  // namespace cocos2d
