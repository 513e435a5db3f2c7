#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/PendingPicture.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/PictureHeader.h"
#include "engine/render/PlaceholderPixels.h"
#include "engine/render/Texture2D.h"

namespace cocos2d {

namespace {

// Enough for the header of every format read (a PNG's size is in its first 24 bytes).
const size_t kHeaderBytes = 64;

// Read straight from the descriptor: the launch reads hundreds of headers, and
// a stdio stream would add a buffer, two system calls and a 4 KB read to each.
PictureHeader readFileHeader(const std::string& path)
{
    std::string problem;
    const int file = openRegularFile(path, LinkRule::Follow, problem);
    if (file < 0)
        return PictureHeader{};
    unsigned char bytes[kHeaderBytes];
    ssize_t got = 0;
    do {
        got = ::read(file, bytes, sizeof bytes);
    } while (got < 0 && errno == EINTR);
    ::close(file);
    return readPictureHeader(bytes, got > 0 ? static_cast<size_t>(got) : 0);
}

Texture2D* decodeNow(const std::string& path)
{
    SDL_Surface* surface = decodePictureFile(path);
    if (surface == nullptr)
        return nullptr;
    Texture2D* texture = new Texture2D();
    if (texture->initWithSurface(surface))
        return texture;
    texture->release();
    return nullptr;
}

// A PNG of a size we draw is decoded on the engine's threads from now on; its
// size, from the header, is all that nodes need until it is drawn. Any other
// file goes through the one decoding path at once, with its refusals.
Texture2D* load(const std::string& path, bool soon)
{
    const PictureHeader header = readFileHeader(path);
    const bool decodeLater = header.format == PictureFormat::PNG && header.width > 0 && header.height > 0 &&
                             header.width <= kLargestPictureSide && header.height <= kLargestPictureSide;
    if (!decodeLater)
        return decodeNow(path);
    Texture2D* texture = new Texture2D();
    texture->initWithPendingPicture(PendingPicture::start(path, soon), static_cast<int>(header.width),
                                    static_cast<int>(header.height));
    return texture;
}

}  // namespace

TextureCache::~TextureCache()
{
    removeAllTextures();
    CC_SAFE_RELEASE(_placeholder);
}

void TextureCache::removeAllTextures()
{
    for (auto& entry : _byPath)
        entry.second->release();
    _byPath.clear();
    for (auto& entry : _byName)
        entry.second->release();
    _byName.clear();
}

Texture2D* TextureCache::getPlaceholder()
{
    if (_placeholder == nullptr) {
        _placeholder = new Texture2D();
        _placeholder->initWithSurface(placeholderPixels(32, 32));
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
    return add(filename, false);
}

void TextureCache::prepareImage(const std::string& filename)
{
    add(filename, true)->markWantedSoon();
}

Texture2D* TextureCache::add(const std::string& filename, bool soon)
{
    auto named = _byName.find(filename);
    if (named != _byName.end())
        return named->second;

    Texture2D* texture = nullptr;
    const std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    if (!path.empty()) {
        auto loaded = _byPath.find(path);
        if (loaded != _byPath.end()) {
            texture = loaded->second;
        } else if ((texture = load(path, soon)) != nullptr) {
            _byPath[path] = texture;
        }
    } else {
        log("TextureCache: missing picture '%s', showing a placeholder", filename.c_str());
    }
    if (texture == nullptr)
        texture = getPlaceholder();
    texture->retain();
    _byName[filename] = texture;
    return texture;
}

}  // namespace cocos2d
