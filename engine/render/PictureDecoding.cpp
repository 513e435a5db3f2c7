/*
 * Checks a picture's header before any decoder runs, then passes the bytes to the SDL_image loader
 * for the format the header names. Files are first read whole into memory, up to a size cap. Every
 * failure returns null after logging one line that names the picture.
 */
#include "engine/render/PictureDecoding.h"

#include <SDL.h>
#include <SDL_image.h>

#include <climits>

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"
#include "engine/render/PictureHeader.h"

namespace cocos2d {

namespace {

// A compressed picture of the largest side decoded is far smaller.
const size_t kLargestPictureFile = 64 * 1024 * 1024;

SDL_Surface* decodeAs(PictureFormat format, SDL_RWops* stream)
{
    // Each format goes only to its own loader, so bytes that claim to be PNG never reach the JPEG
    // decoder.
    switch (format) {
    case PictureFormat::PNG: return IMG_LoadPNG_RW(stream);
    case PictureFormat::JPEG: return IMG_LoadJPG_RW(stream);
    case PictureFormat::BMP: return IMG_LoadBMP_RW(stream);
    case PictureFormat::GIF: return IMG_LoadGIF_RW(stream);
    case PictureFormat::OTHER: break;
    }
    return nullptr;
}

}  // namespace

SDL_Surface* decodePicture(const unsigned char* data, size_t size, const std::string& name)
{
    const PictureHeader header = readPictureHeader(data, size);
    if (header.format == PictureFormat::OTHER) {
        log("picture '%s' is not a PNG, JPEG, BMP or GIF picture; refused", name.c_str());
        return nullptr;
    }
    if (header.width > kLargestPictureSide || header.height > kLargestPictureSide) {
        log("picture '%s' claims %ldx%ld, more than %ldx%ld; refused", name.c_str(), header.width, header.height,
            kLargestPictureSide, kLargestPictureSide);
        return nullptr;
    }
    // SDL_RWFromConstMem takes an int size, so more than INT_MAX bytes gets no stream and ends in
    // the failure log.
    SDL_RWops* stream = size <= INT_MAX ? SDL_RWFromConstMem(data, static_cast<int>(size)) : nullptr;
    SDL_Surface* picture = stream ? decodeAs(header.format, stream) : nullptr;
    // These loaders do not close the stream, so it is closed here whether or not decoding worked.
    if (stream)
        SDL_RWclose(stream);
    if (!picture)
        log("cannot read picture '%s': %s", name.c_str(), IMG_GetError());
    return picture;
}

SDL_Surface* decodePictureFile(const std::string& path)
{
    std::string bytes, problem;
    readRegularFile(path, LinkRule::Follow, kLargestPictureFile, bytes, problem);
    // An empty file also counts as unreadable; the problem text, when set, follows a colon.
    if (bytes.empty()) {
        log("cannot read picture '%s'%s%s", path.c_str(), problem.empty() ? "" : ": ", problem.c_str());
        return nullptr;
    }
    return decodePicture(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), path);
}

}  // namespace cocos2d
