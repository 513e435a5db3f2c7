/*
 * Encodes surfaces into byte vectors through an SDL_RWops whose callbacks write into a
 * std::vector, so SDL_image's savers never touch a file. savePngFile uses the fast libpng encoder
 * instead and hands the finished bytes to replaceFile in one piece.
 */
#include "engine/render/PictureEncoding.h"

#include "engine/platform/RegularFile.h"
#include "engine/render/PngEncoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace cocos2d {
namespace {

// An SDL stream writing into a growing buffer.
struct Buffer {
    // Points at encode's local result vector; the Buffer itself belongs to the stream and is
    // deleted in closeStream.
    std::vector<unsigned char>* bytes;
    size_t position = 0;
};

Buffer& bufferOf(SDL_RWops* stream)
{
    return *static_cast<Buffer*>(stream->hidden.unknown.data1);
}

Sint64 sizeOf(SDL_RWops* stream)
{
    return static_cast<Sint64>(bufferOf(stream).bytes->size());
}

Sint64 seekIn(SDL_RWops* stream, Sint64 offset, int whence)
{
    Buffer& buffer = bufferOf(stream);
    // Any whence other than SET or CUR counts from the end. A position past the end is allowed,
    // and a later write fills the gap with zeros through resize.
    const Sint64 base = whence == RW_SEEK_SET   ? 0
                        : whence == RW_SEEK_CUR ? static_cast<Sint64>(buffer.position)
                                                : sizeOf(stream);
    if (base + offset < 0)
        return SDL_SetError("seek before the start");
    buffer.position = static_cast<size_t>(base + offset);
    return base + offset;
}

size_t readFrom(SDL_RWops* stream, void* into, size_t size, size_t count)
{
    Buffer& buffer = bufferOf(stream);
    if (size == 0 || buffer.position >= buffer.bytes->size())
        return 0;
    // Only whole items are copied: with size 4, count 10 and 10 bytes left, whole is min(10, 2) =
    // 2, so 8 bytes move.
    const size_t whole = std::min(count, (buffer.bytes->size() - buffer.position) / size);
    std::memcpy(into, buffer.bytes->data() + buffer.position, whole * size);
    buffer.position += whole * size;
    return whole;
}

size_t writeTo(SDL_RWops* stream, const void* from, size_t size, size_t count)
{
    Buffer& buffer = bufferOf(stream);
    const size_t length = size * count;
    // A write at or past the end grows the vector; a write inside it overwrites in place.
    if (buffer.bytes->size() < buffer.position + length)
        buffer.bytes->resize(buffer.position + length);
    std::memcpy(buffer.bytes->data() + buffer.position, from, length);
    buffer.position += length;
    return count;
}

int closeStream(SDL_RWops* stream)
{
    // Frees the Buffer but not the vector it points to.
    delete &bufferOf(stream);
    SDL_FreeRW(stream);
    return 0;
}

std::vector<unsigned char> encode(const std::function<int(SDL_RWops*)>& save)
{
    std::vector<unsigned char> bytes;
    SDL_RWops* stream = SDL_AllocRW();
    // When no stream can be allocated, the empty vector reports the failure, just as for a failed
    // save.
    if (stream == nullptr)
        return bytes;
    stream->size = sizeOf;
    stream->seek = seekIn;
    stream->read = readFrom;
    stream->write = writeTo;
    stream->close = closeStream;
    stream->hidden.unknown.data1 = new Buffer{&bytes};
    // The save closes the stream.
    if (save(stream) != 0)
        bytes.clear();
    // Empty means failure: a save that returned nonzero has had its partial output cleared.
    return bytes;
}

}  // namespace

std::vector<unsigned char> encodePng(SDL_Surface* picture)
{
    return encode([picture](SDL_RWops* stream) { return IMG_SavePNG_RW(picture, stream, 1); });
}

std::vector<unsigned char> encodeJpeg(SDL_Surface* picture, int quality)
{
    return encode([picture, quality](SDL_RWops* stream) { return IMG_SaveJPG_RW(picture, stream, 1, quality); });
}

bool savePngFile(SDL_Surface* picture, const std::string& path, std::string& problem)
{
    const std::vector<unsigned char> png = encodePngQuickly(picture, problem);
    if (png.empty())
        return false;
    return replaceFile(path, png.data(), png.size(), problem);
}

}  // namespace cocos2d
