// The PNG decoder gives the same pixels as SDL_image followed by a conversion
// to BGRA (what pictures were decoded with before), for every kind of PNG a
// picture can be saved as, already in the layout textures keep so that no
// copy follows; a damaged file gives a reason, never a crash.
#include <png.h>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PngDecoder.h"
#include "engine/render/Texture2D.h"
#include "tests/support/HeadlessEngine.h"

namespace {

// One row of the table the PNG tests run over: the name becomes the test's suffix, and the format
// picks the branch of writePng that writes the file.
struct PngKind {
    const char* name;
    png_uint_32 format;  // libpng's simplified format the file is written in
};

// A picture with every value of every channel somewhere, and a soft alpha edge.
std::vector<png_uint_16> pattern(int width, int height, int channels)
{
    // Each sample is (x*37 + y*11 + c*71) % 256, widened to 16 bits by multiplying by 257. For
    // example, x=2, y=1, c=3 gives 298 % 256 = 42, stored as 10794. Taking the high byte (v >> 8)
    // gives 42 back exactly, because 42*257 = 42*256 + 42.
    std::vector<png_uint_16> values;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < channels; ++c)
                values.push_back(static_cast<png_uint_16>(((x * 37 + y * 11 + c * 71) % 256) * 257));
    return values;
}

// Returns whether libpng wrote the file. A colour-map format takes indices plus a table of its
// own, a linear format takes the 16-bit samples as they are, and any other format takes the 8-bit
// high bytes.
bool writePng(const std::string& path, png_uint_32 format, int width, int height)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = format;
    if (format & PNG_FORMAT_FLAG_COLORMAP) {
        // Palette files: one index a pixel into 256 colours of their own.
        image.colormap_entries = 256;
        // Each entry has 3 or 4 bytes, as PNG_IMAGE_SAMPLE_CHANNELS gives for the format. Entry i,
        // channel c is (i*(c+3) + c*50) % 256; for example, entry 10, channel 1 is 90.
        std::vector<png_byte> colours;
        for (int i = 0; i < 256; ++i) {
            for (int c = 0; c < static_cast<int>(PNG_IMAGE_SAMPLE_CHANNELS(format)); ++c)
                colours.push_back(static_cast<png_byte>((i * (c + 3) + c * 50) % 256));
        }
        std::vector<png_byte> indices;
        // A one-channel pattern's high byte is (x*37 + y*11) % 256, so every index stays within
        // the 256 entries.
        for (png_uint_16 v : pattern(width, height, 1))
            indices.push_back(static_cast<png_byte>(v >> 8));
        // A row stride of 0 lets libpng work the stride out from the width and format.
        return png_image_write_to_file(&image, path.c_str(), 0, indices.data(), 0, colours.data()) != 0;
    }
    const int channels = PNG_IMAGE_SAMPLE_CHANNELS(format);
    const std::vector<png_uint_16> wide = pattern(width, height, channels);
    // Linear formats are written from 16-bit samples, so the sixteen_bit case uses the full
    // widened values.
    if (format & PNG_FORMAT_FLAG_LINEAR)
        return png_image_write_to_file(&image, path.c_str(), 0, wide.data(), 0, nullptr) != 0;
    std::vector<png_byte> narrow;
    for (png_uint_16 v : wide)
        narrow.push_back(static_cast<png_byte>(v >> 8));
    return png_image_write_to_file(&image, path.c_str(), 0, narrow.data(), 0, nullptr) != 0;
}

// Copies only width*4 bytes of each row and drops the pitch padding, so two BGRA surfaces with
// different pitches still compare equal byte for byte.
std::vector<Uint8> rows(SDL_Surface* surface)
{
    std::vector<Uint8> bytes;
    for (int y = 0; y < surface->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        bytes.insert(bytes.end(), row, row + surface->w * 4);
    }
    return bytes;
}

class PngDecoding : public ::testing::TestWithParam<PngKind>
{
protected:
    zgtest::TempResources files;
};

TEST_P(PngDecoding, GivesWhatSdlImageGives)
{
    // The limit of 4096 is far above 37 x 23, so nothing is refused here. The refusal test passes
    // 32 against a 64-pixel-wide file instead.
    const std::string path = files.root() + "kind.png";
    ASSERT_TRUE(writePng(path, GetParam().format, 37, 23));
    std::string error;
    SDL_Surface* ours = cocos2d::decodePngFile(path, 4096, error);
    ASSERT_NE(ours, nullptr) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // The reference: SDL_image's own load, converted to the BGRA layout the decoder is expected to
    // give directly.
    SDL_Surface* theirs = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_BGRA32, 0);
    EXPECT_EQ(ours->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_BGRA32));
    EXPECT_EQ(ours->w, 37);
    EXPECT_EQ(ours->h, 23);
    EXPECT_EQ(rows(ours), rows(theirs));
    // Only on little-endian hosts must intoDrawingFormat hand back the very surface it was given,
    // meaning no converted copy is made.
    if (SDL_BYTEORDER == SDL_LIL_ENDIAN) {
        EXPECT_EQ(cocos2d::Texture2D::intoDrawingFormat(ours), ours) << "a decoded picture is converted again";
    }
    SDL_FreeSurface(theirs);
    SDL_FreeSurface(loaded);
    SDL_FreeSurface(ours);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngDecoding,
                         ::testing::Values(PngKind{"rgba", PNG_FORMAT_RGBA}, PngKind{"rgb", PNG_FORMAT_RGB},
                                           PngKind{"gray", PNG_FORMAT_GRAY}, PngKind{"gray_alpha", PNG_FORMAT_GA},
                                           PngKind{"palette", PNG_FORMAT_RGB_COLORMAP},
                                           PngKind{"palette_alpha", PNG_FORMAT_RGBA_COLORMAP},
                                           PngKind{"sixteen_bit", PNG_FORMAT_LINEAR_RGB_ALPHA}),
                         [](const auto& info) { return std::string(info.param.name); });

// Three separate refusals, each of which must return null and leave a non-empty reason: a width
// over the limit, a truncated file, and a file that does not exist.
TEST(PngDecoder, RefusesDamageAndOversizeWithAReason)
{
    zgtest::TempResources files;
    const std::string good = files.root() + "good.png";
    ASSERT_TRUE(writePng(good, PNG_FORMAT_RGBA, 64, 64));
    std::string error;
    // The file is 64 pixels wide and the limit is 32.
    SDL_Surface* tooWide = cocos2d::decodePngFile(good, 32, error);
    EXPECT_EQ(tooWide, nullptr);
    EXPECT_FALSE(error.empty());

    // The header and the start of the pixels, cut off.
    const std::string cut = files.root() + "cut.png";
    SDL_RWops* in = SDL_RWFromFile(good.c_str(), "rb");
    std::vector<char> bytes(static_cast<size_t>(SDL_RWsize(in)));
    SDL_RWread(in, bytes.data(), 1, bytes.size());
    SDL_RWclose(in);
    SDL_RWops* out = SDL_RWFromFile(cut.c_str(), "wb");
    // Writes only the first half of the good file's bytes.
    SDL_RWwrite(out, bytes.data(), 1, bytes.size() / 2);
    SDL_RWclose(out);
    // The error string is cleared before each call, so each check sees only the reason from that
    // call.
    error.clear();
    EXPECT_EQ(cocos2d::decodePngFile(cut, 4096, error), nullptr);
    EXPECT_FALSE(error.empty());
    error.clear();
    // No file with this name is ever written.
    EXPECT_EQ(cocos2d::decodePngFile(files.root() + "none.png", 4096, error), nullptr);
    EXPECT_FALSE(error.empty());
}

}  // namespace
