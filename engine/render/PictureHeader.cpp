#include "render/PictureHeader.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace cocos2d {

namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

int bigEndian(const unsigned char* bytes, int count)
{
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = (value << 8) | bytes[i];
    return value > 0x7fffffffu ? -1 : static_cast<int>(value);
}

// PNG: the signature, then the IHDR chunk with width and height.
bool readPng(std::FILE* file, int& width, int& height)
{
    unsigned char header[24];
    if (std::fread(header, 1, sizeof header, file) != sizeof header) return false;
    if (std::memcmp(header, "\x89PNG\r\n\x1a\n", 8) != 0 || std::memcmp(header + 12, "IHDR", 4) != 0) return false;
    width = bigEndian(header + 16, 4);
    height = bigEndian(header + 20, 4);
    return width >= 0 && height >= 0;
}

bool isStartOfFrame(int marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// JPEG: the segments up to the first start-of-frame, which holds the size.
bool readJpeg(std::FILE* file, int& width, int& height)
{
    unsigned char soi[2];
    if (std::fread(soi, 1, 2, file) != 2 || soi[0] != 0xFF || soi[1] != 0xD8) return false;
    for (;;) {
        unsigned char marker[2];
        if (std::fread(marker, 1, 2, file) != 2 || marker[0] != 0xFF) return false;
        if (marker[1] == 0xFF) {  // fill byte
            std::fseek(file, -1, SEEK_CUR);
            continue;
        }
        unsigned char length[2];
        if (std::fread(length, 1, 2, file) != 2) return false;
        const int size = bigEndian(length, 2);
        if (size < 2) return false;
        if (isStartOfFrame(marker[1])) {
            unsigned char frame[5];
            if (std::fread(frame, 1, 5, file) != 5) return false;
            height = bigEndian(frame + 1, 2);
            width = bigEndian(frame + 3, 2);
            return true;
        }
        if (std::fseek(file, size - 2, SEEK_CUR) != 0) return false;
    }
}

}  // namespace

bool readPictureSize(const std::string& path, int& width, int& height)
{
    File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return false;
    if (readPng(file.get(), width, height)) return true;
    std::rewind(file.get());
    return readJpeg(file.get(), width, height);
}

}  // namespace cocos2d
