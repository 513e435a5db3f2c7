#include "render/TextureCache.h"

#include <SDL.h>

#include "base/Log.h"
#include "platform/FileUtils.h"
#include "render/PictureDecoding.h"
#include "render/Texture2D.h"

namespace cocos2d {

TextureCache::~TextureCache()
{
    removeAllTextures();
    CC_SAFE_RELEASE(_placeholder);
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _byPath) entry.second->release();
    _byPath.clear();
    for (auto& entry : _byName) entry.second->release();
    _byName.clear();
}

Texture2D* TextureCache::getPlaceholder()
{
    if (_placeholder == nullptr) {
        const int size = 32;
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32);
        for (int y = 0; y < size; ++y) {
            Uint32* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
            for (int x = 0; x < size; ++x) {
                const bool magenta = ((x / 8) + (y / 8)) % 2 == 0;
                row[x] = magenta ? SDL_MapRGBA(surface->format, 255, 0, 255, 255)
                                 : SDL_MapRGBA(surface->format, 0, 0, 0, 255);
            }
        }
        _placeholder = new Texture2D();
        _placeholder->initWithSurface(surface);
    }
    return _placeholder;
}

Texture2D* TextureCache::getTextureForKey(const std::string& filename) const
{
    auto it = _byName.find(filename);
    return it == _byName.end() ? nullptr : it->second;
}

Texture2D* TextureCache::addImage(const std::string& filename)
{
    auto named = _byName.find(filename);
    if (named != _byName.end()) return named->second;

    Texture2D* texture = nullptr;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    if (!path.empty()) {
        auto loaded = _byPath.find(path);
        if (loaded != _byPath.end()) {
            texture = loaded->second;
        } else if (SDL_Surface* surface = decodePictureFile(path)) {
            texture = new Texture2D();
            if (texture->initWithSurface(surface)) {
                _byPath[path] = texture;
            } else {
                texture->release();
                texture = nullptr;
            }
        }
    } else {
        log("TextureCache: missing picture '%s', showing a placeholder", filename.c_str());
    }
    if (texture == nullptr) texture = getPlaceholder();
    texture->retain();
    _byName[filename] = texture;
    return texture;
}

}  // namespace cocos2d
