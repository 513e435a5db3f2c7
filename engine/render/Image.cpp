/*
 * Holds a picture as tightly packed 8-bit RGBA rows in _data, with _width and _height. Raw RGBA
 * bytes are copied in as they are; encoded bytes are decoded with SDL and converted to RGBA.
 * saveToFile encodes either PNG or JPEG, chosen by the file name, and replaces the file.
 */
#include "engine/render/Image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/PictureEncoding.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>

namespace cocos2d {

bool Image::initWithRawData(const unsigned char* data, size_t dataLength, int width, int height, int bitsPerComponent,
                            bool /*preMulti*/)
{
    // Only 8 bits per component are taken, and the premultiplied flag is ignored; a rejected call
    // leaves the picture as it was.
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8)
        return false;
    // Example: 2 by 3 pixels need 24 bytes; any bytes past that are dropped.
    const size_t needed = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (dataLength < needed)
        return false;
    _data.assign(data, data + needed);
    _width = width;
    _height = height;
    return true;
}

bool Image::initWithImageData(const unsigned char* data, size_t dataLength)
{
    if (!data || dataLength == 0)
        return false;
    SDL_Surface* decoded = decodePicture(data, dataLength, "picture data");
    if (!decoded)
        return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba)
        return false;
    _width = rgba->w;
    _height = rgba->h;
    // An SDL row pitch can exceed width times 4, so each row is copied on its own to drop the
    // padding.
    _data.resize(static_cast<size_t>(_width) * _height * 4);
    for (int y = 0; y < _height; ++y) {
        const auto* row = static_cast<const unsigned char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        std::copy(row, row + _width * 4, _data.begin() + static_cast<size_t>(y) * _width * 4);
    }
    SDL_FreeSurface(rgba);
    // A picture of zero width or height answers false.
    return _width > 0 && _height > 0;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB)
{
    if (_data.empty())
        return false;
    std::string lower = filename;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // ".png" anywhere in the lowercased name selects PNG; any other name gets JPEG at quality 100.
    const bool png = lower.find(".png") != std::string::npos;
    // A JPEG has no alpha whatever was asked.
    const bool rgb = isToRGB || !png;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(_data.data(), _width, _height, 32, _width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    // Only the RGB conversion makes a new surface; otherwise output is the same surface, which is
    // why it is freed only when the two differ.
    SDL_Surface* output = rgb ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0) : surface;
    bool ok = false;
    if (output) {
        const std::vector<unsigned char> bytes = png ? encodePng(output) : encodeJpeg(output, 100);
        // The encoder's error is taken only when encoding produced nothing; otherwise the string
        // goes to replaceFile for its failure.
        std::string problem = bytes.empty() ? IMG_GetError() : "";
        ok = !bytes.empty() && replaceFile(filename, bytes.data(), bytes.size(), problem);
        if (!ok)
            log("image: cannot write %s: %s", filename.c_str(), problem.c_str());
    }
    if (output && output != surface)
        SDL_FreeSurface(output);
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace cocos2d
