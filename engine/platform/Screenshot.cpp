#include "engine/platform/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"

namespace cocos2d {

bool saveScreenshot(const std::string& file)
{
    std::vector<uint8_t> pixels;
    int width = 0, height = 0;
    if (!Director::getInstance()->readFramePixels(pixels, width, height)) {
        log("screenshot: nothing to read for '%s'", file.c_str());
        return false;
    }
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface != nullptr && IMG_SavePNG(surface, file.c_str()) == 0;
    if (!saved) log("screenshot: cannot write '%s': %s", file.c_str(), SDL_GetError());
    if (surface != nullptr) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace cocos2d
