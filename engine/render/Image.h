#pragma once
// A picture in memory: rows top to bottom, four bytes a pixel (R, G, B, A).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace cocos2d {

class Image : public Ref
{
public:
    enum class Format { JPG, PNG, UNKNOWN };

    Image() = default;

    /** Decodes an encoded picture (PNG, JPEG, ...) held in memory; false when it does not decode. */
    bool initWithImageData(const unsigned char* data, size_t dataLength);

    /** Takes a copy of width × height RGBA pixels (top row first). */
    bool initWithRawData(const unsigned char* data, size_t dataLength, int width, int height, int bitsPerComponent = 8,
                         bool preMulti = false);

    const unsigned char* getData() const { return _data.data(); }
    size_t getDataLen() const { return _data.size(); }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    bool hasAlpha() const { return true; }

    /** RGB drops the alpha. PNG when the lower-cased path contains ".png", else JPEG at full quality. */
    bool saveToFile(const std::string& filename, bool isToRGB = true);

private:
    std::vector<unsigned char> _data;
    int _width = 0;
    int _height = 0;
};

}  // namespace cocos2d
