#include "platform/share/SharePicture.h"

#include "engine/cocos2d.h"
#include "engine/render/PictureDecoding.h"

#include <SDL_image.h>

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

const unsigned char kPngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const std::vector<unsigned char>& bytes)
{
    return bytes.size() > sizeof kPngMagic && std::equal(std::begin(kPngMagic), std::end(kPngMagic), bytes.begin());
}

std::vector<unsigned char> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

SDL_Surface* decode(const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return nullptr;
    return cocos2d::decodePicture(bytes.data(), bytes.size(), "shared picture");
}

// PNG data of a decoded picture, through a temporary file: SDL writes PNG only to a stream.
std::vector<unsigned char> encodePng(SDL_Surface* surface)
{
    std::FILE* file = std::tmpfile();
    if (!file)
        return {};
    std::vector<unsigned char> png;
    if (IMG_SavePNG_RW(surface, SDL_RWFromFP(file, SDL_FALSE), 1) == 0) {
        std::fflush(file);
        const long size = std::ftell(file);
        std::rewind(file);
        png.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
        if (std::fread(png.data(), 1, png.size(), file) != png.size())
            png.clear();
    }
    std::fclose(file);
    return png;
}

} // namespace

SharePicture SharePicture::fromFile(const std::string& path)
{
    SharePicture picture;
    std::vector<unsigned char> bytes = readFile(path);
    SDL_Surface* surface = decode(bytes);
    if (!surface)
        return picture;
    picture._width = surface->w;
    picture._height = surface->h;
    picture._png = isPng(bytes) ? std::move(bytes) : encodePng(surface);
    SDL_FreeSurface(surface);
    return picture;
}

SharePicture SharePicture::load(const std::string& pathOrResourceName)
{
    if (pathOrResourceName.empty())
        return SharePicture();
    SharePicture picture = fromFile(pathOrResourceName);
    if (picture.empty())
        picture = fromFile(cocos2d::FileUtils::getInstance()->fullPathForFilename(pathOrResourceName));
    return picture;
}

cocos2d::Texture2D* SharePicture::newTexture() const
{
    SDL_Surface* surface = decode(_png);
    if (!surface)
        return nullptr;
    auto* texture = new cocos2d::Texture2D();
    if (!texture->initWithSurface(surface)) {
        texture->release();
        return nullptr;
    }
    return texture;
}

bool SharePicture::writeTo(const std::string& path) const
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(_png.data()), static_cast<std::streamsize>(_png.size()));
    return static_cast<bool>(out);
}
