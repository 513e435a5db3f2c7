/*
 * Tells whether a face's file has a 'kern' table by reading only its header: tableDirectoryOffset
 * finds where the face's table directory starts, in a single font or a collection, and
 * faceHasKerningTable walks that directory's tags.
 */
#include "engine/label/FontTables.h"

#include <cstdint>
#include <cstdio>
#include <memory>

namespace cocos2d {
namespace text {

namespace {

using File = std::unique_ptr<FILE, int (*)(FILE*)>;

bool readBigEndian32(FILE* file, long offset, uint32_t& value)
{
    unsigned char bytes[4];
    if (std::fseek(file, offset, SEEK_SET) != 0 || std::fread(bytes, 1, 4, file) != 4)
        return false;
    // Font files store numbers most significant byte first: bytes 00 00 01 2C read as 300.
    value = uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | bytes[3];
    return true;
}

// Where the face's table directory starts: 0 in a single font, the offset the
// collection's header lists for the index in a collection.
bool tableDirectoryOffset(FILE* file, long index, uint32_t& offset)
{
    uint32_t tag = 0;
    if (!readBigEndian32(file, 0, tag))
        return false;
    if (tag != 0x74746366) {  // "ttcf"
        offset = 0;
        return index == 0;
    }
    uint32_t faces = 0;
    if (!readBigEndian32(file, 8, faces) || index < 0 || static_cast<uint32_t>(index) >= faces)
        return false;
    // The collection's offset list starts at byte 12, four bytes per face: face 2's offset is read
    // at byte 20.
    return readBigEndian32(file, 12 + 4 * index, offset);
}

}  // namespace

bool faceHasKerningTable(const FontFace& face)
{
    File file(std::fopen(face.path.c_str(), "rbe"), std::fclose);
    uint32_t directory = 0;
    uint32_t counts = 0;
    if (!file || !tableDirectoryOffset(file.get(), face.index, directory) ||
        !readBigEndian32(file.get(), static_cast<long>(directory) + 4, counts))
        return true;
    // The table count is the high half of the word after the version; entries are 16 bytes each
    // and start with their tag.
    const uint32_t tables = counts >> 16;
    for (uint32_t i = 0; i < tables; ++i) {
        uint32_t tag = 0;
        if (!readBigEndian32(file.get(), static_cast<long>(directory) + 12 + 16 * i, tag))
            return true;
        if (tag == 0x6B65726E)  // "kern"
            return true;
    }
    return false;
}

}  // namespace text
}  // namespace cocos2d
