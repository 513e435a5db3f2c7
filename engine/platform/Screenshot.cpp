/*
 * Reads the Director's current frame as RGBA pixels, wraps them in an SDL surface and writes it as
 * a PNG; any failure logs a line and answers false.
 */
#include "engine/platform/Screenshot.h"

#include <SDL.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/render/PictureEncoding.h"

namespace cocos2d {

bool saveScreenshot(const std::string& file)
{
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!Director::getInstance()->readFramePixels(pixels, width, height)) {
        log("screenshot: nothing to read for '%s'", file.c_str());
        return false;
    }
    // The surface borrows the vector's memory without owning it, so it is freed here while pixels
    // is still alive; each row is packed at four bytes per pixel.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    std::string problem = surface == nullptr ? SDL_GetError() : "";
    const bool saved = surface != nullptr && savePngFile(surface, file, problem);
    if (!saved)
        log("screenshot: cannot write '%s': %s", file.c_str(), problem.c_str());
    if (surface != nullptr)
        SDL_FreeSurface(surface);
    return saved;
}

}  // namespace cocos2d
