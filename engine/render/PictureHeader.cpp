#include "engine/render/PictureHeader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace cocos2d {

namespace {

// The bytes of a header, read front to back; a read past the end fails.
class Reader
{
public:
    Reader(const unsigned char* data, size_t size) : _data(data), _size(size) {}

    bool has(size_t count) const { return _at <= _size && count <= _size - _at; }
    bool skip(size_t count)
    {
        if (!has(count))
            return false;
        _at += count;
        return true;
    }
    bool bytes(unsigned char* out, size_t count)
    {
        if (!has(count))
            return false;
        std::memcpy(out, _data + _at, count);
        _at += count;
        return true;
    }

private:
    const unsigned char* _data;
    size_t _size;
    size_t _at = 0;
};

long bigEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | bytes[i];
    return static_cast<long>(value);
}

long littleEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return static_cast<long>(value);
}

// PNG: the signature, then the IHDR chunk with width and height.
bool readPng(Reader in, PictureHeader& header)
{
    unsigned char bytes[24];
    if (!in.bytes(bytes, sizeof bytes))
        return false;
    if (std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(bytes + 12, "IHDR", 4) != 0)
        return false;
    header = {PictureFormat::PNG, bigEndian(bytes + 16, 4), bigEndian(bytes + 20, 4)};
    return true;
}

bool isStartOfFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// JPEG: the segments up to the first start-of-frame, which holds the size.
bool readJpeg(Reader in, PictureHeader& header)
{
    unsigned char soi[2];
    if (!in.bytes(soi, 2) || soi[0] != 0xFF || soi[1] != 0xD8)
        return false;
    for (;;) {
        unsigned char marker[2];
        if (!in.bytes(marker, 1) || marker[0] != 0xFF)
            return false;
        do {  // fill bytes
            if (!in.bytes(marker + 1, 1))
                return false;
        } while (marker[1] == 0xFF);
        unsigned char length[2];
        if (!in.bytes(length, 2))
            return false;
        const long size = bigEndian(length, 2);
        if (size < 2)
            return false;
        if (isStartOfFrame(marker[1])) {
            unsigned char frame[5];
            if (!in.bytes(frame, 5))
                return false;
            header = {PictureFormat::JPEG, bigEndian(frame + 3, 2), bigEndian(frame + 1, 2)};
            return true;
        }
        if (!in.skip(static_cast<size_t>(size - 2)))
            return false;
    }
}

// BMP: the file header, then the size of the information header; the old
// 12-byte one holds 16-bit sizes, the others 32-bit ones, a negative height
// meaning rows from the top.
bool readBmp(Reader in, PictureHeader& header)
{
    unsigned char bytes[26];
    if (!in.bytes(bytes, 18) || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const long infoSize = littleEndian(bytes + 14, 4);
    if (infoSize == 12) {
        if (!in.bytes(bytes + 18, 4))
            return false;
        header = {PictureFormat::BMP, littleEndian(bytes + 18, 2), littleEndian(bytes + 20, 2)};
        return true;
    }
    if (!in.bytes(bytes + 18, 8))
        return false;
    const long width = static_cast<int32_t>(static_cast<uint32_t>(littleEndian(bytes + 18, 4)));
    const long height = static_cast<int32_t>(static_cast<uint32_t>(littleEndian(bytes + 22, 4)));
    header = {PictureFormat::BMP, width < 0 ? -width : width, height < 0 ? -height : height};
    return true;
}

bool skipGifColourTable(Reader& in, unsigned char flags)
{
    return (flags & 0x80) == 0 || in.skip(3u << ((flags & 0x07) + 1));
}

// GIF: the screen size, then the blocks up to the first frame, whose size
// the decoder allocates whatever the screen says.
bool readGif(Reader in, PictureHeader& header)
{
    unsigned char bytes[13];
    if (!in.bytes(bytes, 13) || (std::memcmp(bytes, "GIF87a", 6) != 0 && std::memcmp(bytes, "GIF89a", 6) != 0))
        return false;
    long width = littleEndian(bytes + 6, 2);
    long height = littleEndian(bytes + 8, 2);
    if (!skipGifColourTable(in, bytes[10]))
        return false;
    for (;;) {
        unsigned char kind = 0;
        if (!in.bytes(&kind, 1))
            return false;
        if (kind == ',') {
            unsigned char frame[9];
            if (!in.bytes(frame, 9))
                return false;
            width = std::max(width, littleEndian(frame + 4, 2));
            height = std::max(height, littleEndian(frame + 6, 2));
            header = {PictureFormat::GIF, width, height};
            return true;
        }
        if (kind != '!' || !in.skip(1))
            return false;
        for (unsigned char length = 1; length != 0;) {  // the extension's sub-blocks
            if (!in.bytes(&length, 1) || !in.skip(length))
                return false;
        }
    }
}

}  // namespace

PictureHeader readPictureHeader(const unsigned char* data, size_t size)
{
    const Reader in(data, size);
    PictureHeader header;
    if (readPng(in, header) || readJpeg(in, header) || readBmp(in, header) || readGif(in, header))
        return header;
    return PictureHeader{};
}

}  // namespace cocos2d
