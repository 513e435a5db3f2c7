/*
 * SharePicture holds one picture as PNG bytes together with its size. fromBytes decodes the bytes
 * to check and measure them, keeps the input when it is already PNG, and re-encodes it otherwise.
 * load tries the text as a file path first and then as a resource name. newTexture decodes the
 * stored bytes again to build a texture, and writeTo writes them to a file.
 */
#include "platform/share/SharePicture.h"

#include "engine/cocos2d.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/PictureDecoding.h"
#include "engine/render/PictureEncoding.h"

#include <SDL.h>

#include <iterator>

namespace {

// Far above any picture drawn at the largest side decoded.
const std::size_t kLargestPictureFile = 64 * 1024 * 1024;

const unsigned char kPngMagic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

bool isPng(const std::vector<unsigned char>& bytes)
{
    // The data must be longer than the signature and start with it.
    return bytes.size() > sizeof kPngMagic && std::equal(std::begin(kPngMagic), std::end(kPngMagic), bytes.begin());
}

std::vector<unsigned char> readFile(const std::string& path, cocos2d::LinkRule links)
{
    std::string bytes, problem;
    if (!cocos2d::readRegularFile(path, links, kLargestPictureFile, bytes, problem)) {
        // A message is logged only when the reader gives a reason; in every failure case the
        // result is no bytes.
        if (!problem.empty())
            cocos2d::log("share: picture %s is not read (%s)", path.c_str(), problem.c_str());
        return {};
    }
    return std::vector<unsigned char>(bytes.begin(), bytes.end());
}

SDL_Surface* decode(const std::vector<unsigned char>& bytes)
{
    if (bytes.empty())
        return nullptr;
    return cocos2d::decodePicture(bytes.data(), bytes.size(), "shared picture");
}

}  // namespace

SharePicture SharePicture::fromBytes(std::vector<unsigned char> bytes)
{
    SharePicture picture;
    SDL_Surface* surface = decode(bytes);
    // Empty or undecodable input gives the default-constructed picture.
    if (!surface)
        return picture;
    picture._width = surface->w;
    picture._height = surface->h;
    // PNG input is kept byte for byte, and other formats are re-encoded from the decoded surface,
    // so attachments and outbox copies are PNG files.
    picture._png = isPng(bytes) ? std::move(bytes) : cocos2d::encodePng(surface);
    SDL_FreeSurface(surface);
    return picture;
}

SharePicture SharePicture::fromFile(const std::string& path)
{
    // A direct path refuses links; the resource lookup in load follows them.
    return fromBytes(readFile(path, cocos2d::LinkRule::Refuse));
}

SharePicture SharePicture::load(const std::string& pathOrResourceName)
{
    if (pathOrResourceName.empty())
        return SharePicture();
    SharePicture picture = fromFile(pathOrResourceName);
    // When the text does not read as a file path, it is resolved as a resource name.
    if (picture.empty()) {
        const std::string resource = cocos2d::FileUtils::getInstance()->fullPathForFilename(pathOrResourceName);
        picture = fromBytes(readFile(resource, cocos2d::LinkRule::Follow));
    }
    return picture;
}

cocos2d::Texture2D* SharePicture::newTexture() const
{
    SDL_Surface* surface = decode(_png);
    if (!surface)
        return nullptr;
    auto* texture = new cocos2d::Texture2D();
    // If initialisation fails, the new texture is released and the answer is null. On success the
    // caller receives the texture with the reference from new.
    if (!texture->initWithSurface(surface)) {
        texture->release();
        return nullptr;
    }
    return texture;
}

bool SharePicture::writeTo(const std::string& path, std::string& problem) const
{
    return cocos2d::replaceFile(path, _png.data(), _png.size(), problem);
}
