// Which faces kerning is asked of: only those whose file has a 'kern' table.
#include "engine/label/FontTables.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using cocos2d::text::faceHasKerningTable;
using cocos2d::text::FontFace;
using Bytes = std::vector<unsigned char>;

// Writes big-endian, highest byte first: 0x00010000 becomes 00 01 00 00.
void put32(Bytes& bytes, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

void putTag(Bytes& bytes, const char* tag)
{
    bytes.insert(bytes.end(), tag, tag + 4);
}

// A table directory naming the tables (their records point nowhere: only the
// directory is read).
Bytes directory(const std::vector<const char*>& tags)
{
    Bytes bytes;
    put32(bytes, 0x00010000);
    // The count goes in the top 16 bits, so the first two bytes hold the table count and the rest
    // of the header stays zero. Each record after it is 16 bytes: the tag, then three zero words.
    put32(bytes, static_cast<uint32_t>(tags.size()) << 16);
    put32(bytes, 0);
    for (const char* tag : tags) {
        putTag(bytes, tag);
        put32(bytes, 0);
        put32(bytes, 0);
        put32(bytes, 0);
    }
    return bytes;
}

// A collection of the faces' directories, in order.
Bytes collection(const std::vector<Bytes>& faces)
{
    // The header is the tag, the version and the face count, then one 32-bit offset per face. The
    // faces follow, the first at 12 + 4n.
    Bytes bytes;
    putTag(bytes, "ttcf");
    put32(bytes, 0x00010000);
    put32(bytes, static_cast<uint32_t>(faces.size()));
    // Example: with two faces, the first starts at 20. A 6-table first face is 12 + 6 × 16 = 108
    // bytes, so the second starts at 128.
    uint32_t offset = 12 + 4 * static_cast<uint32_t>(faces.size());
    for (const Bytes& face : faces) {
        put32(bytes, offset);
        offset += static_cast<uint32_t>(face.size());
    }
    for (const Bytes& face : faces)
        bytes.insert(bytes.end(), face.begin(), face.end());
    return bytes;
}

Bytes cut(Bytes bytes, size_t size)
{
    // Truncates, or pads with zeros. cut(withoutKern, 40) keeps the 12-byte header and ends inside
    // the second record.
    bytes.resize(size);
    return bytes;
}

struct FontFile {
    const char* name;
    Bytes contents;
    long index;
    bool kerning;
};

void PrintTo(const FontFile& row, std::ostream* out)
{
    *out << row.name;
}

class KerningTable : public ::testing::TestWithParam<FontFile>
{};

TEST_P(KerningTable, IsFoundInTheFacesOwnDirectory)
{
    // The pid and the case name keep the files of parallel runs and of separate cases apart.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("zg_font_tables_" + std::to_string(::getpid()) + "_" + GetParam().name);
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(GetParam().contents.data()),
               static_cast<std::streamsize>(GetParam().contents.size()));
    EXPECT_EQ(faceHasKerningTable(FontFace{file.string(), GetParam().index}), GetParam().kerning);
    // Removed after the check so no file is left behind.
    std::filesystem::remove(file);
}

const Bytes withKern = directory({"GPOS", "cmap", "head", "kern", "maxp"});
const Bytes withoutKern = directory({"BASE", "CFF ", "GPOS", "GSUB", "cmap", "head"});

// A readable directory answers by whether 'kern' is listed. An index past the faces, a directory
// cut short and an empty file are all expected to answer true.
INSTANTIATE_TEST_SUITE_P(
    Fonts, KerningTable,
    ::testing::Values(FontFile{"FontWithKern", withKern, 0, true}, FontFile{"FontWithoutKern", withoutKern, 0, false},
                      FontFile{"CollectionFaceWithoutKern", collection({withoutKern, withKern}), 0, false},
                      FontFile{"CollectionFaceWithKern", collection({withoutKern, withKern}), 1, true},
                      // What cannot be read is not assumed to lack kerning.
                      FontFile{"CollectionIndexPastItsFaces", collection({withoutKern}), 3, true},
                      FontFile{"DirectoryCutShort", cut(withoutKern, 40), 0, true},
                      FontFile{"EmptyFile", Bytes{}, 0, true}),
    zgtest::RowName());

TEST(KerningTableOfAMissingFile, IsAssumedPresent)
{
    // A file that cannot be opened is also answered true.
    EXPECT_TRUE(faceHasKerningTable(FontFace{"/nonexistent/font.ttf", 0}));
}

}  // namespace
