// Pictures are decoded only in the formats we read the header of, and only
// when that header claims no more than the largest picture the game draws:
// a few bytes claiming 30000 x 30000 pixels once drove memory to gigabytes.
#include "engine/render/PictureDecoding.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using cocos2d::decodePicture;

std::string littleEndian32(long value)
{
    std::string bytes;
    for (int i = 0; i < 4; ++i)
        bytes += static_cast<char>((static_cast<unsigned long>(value) >> (8 * i)) & 0xFF);
    return bytes;
}

std::string bmpHeader(long width, long height)
{
    return "BM" + std::string(12, '\0') + littleEndian32(40) + littleEndian32(width) + littleEndian32(height) +
           std::string(28, '\0');
}

// A 1 x 1 GIF with a two-colour table and a graphic-control extension before its frame.
const std::string kSmallGif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00"
                            "!\xf9\x04\x01\x00\x00\x00\x00"
                            ",\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;",
                            43);

// The pixels of a small surface, saved to memory in a format SDL writes.
std::string saved(int (*save)(SDL_Surface*, SDL_RWops*), int width, int height)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    std::string bytes(1 << 16, '\0');
    SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool ok = save(surface, out) == 0;
    bytes.resize(ok ? static_cast<size_t>(SDL_RWtell(out)) : 0);
    SDL_RWclose(out);
    SDL_FreeSurface(surface);
    return bytes;
}

int savePng(SDL_Surface* surface, SDL_RWops* out)
{
    return IMG_SavePNG_RW(surface, out, 0);
}
int saveJpeg(SDL_Surface* surface, SDL_RWops* out)
{
    return IMG_SaveJPG_RW(surface, out, 0, 90);
}
int saveBmp(SDL_Surface* surface, SDL_RWops* out)
{
    return SDL_SaveBMP_RW(surface, out, 0);
}

struct PictureCase {
    const char* name;
    std::string bytes;
    int width;           // of the decoded picture; 0 when it is refused
    const char* logged;  // what the refusal's log line says
};

void PrintTo(const PictureCase& c, std::ostream* out)
{
    *out << c.name;
}

class PictureDecoding : public ::testing::TestWithParam<PictureCase>
{};

TEST_P(PictureDecoding, DecodesOnlyWhatItsHeaderAllows)
{
    const PictureCase& c = GetParam();
    testing::internal::CaptureStderr();
    SDL_Surface* picture =
        decodePicture(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), c.name);
    const std::string log = testing::internal::GetCapturedStderr();
    if (c.width == 0) {
        EXPECT_EQ(picture, nullptr);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(log.find('\n'), log.size() - 1) << "one line: " << log;
    } else {
        ASSERT_NE(picture, nullptr) << log;
        EXPECT_EQ(picture->w, c.width);
    }
    SDL_FreeSurface(picture);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureDecoding,
    ::testing::Values(
        PictureCase{"small_png", saved(savePng, 3, 2), 3, ""}, PictureCase{"small_jpeg", saved(saveJpeg, 5, 4), 5, ""},
        PictureCase{"small_bmp", saved(saveBmp, 7, 2), 7, ""}, PictureCase{"small_gif", kSmallGif, 1, ""},
        PictureCase{"png_claiming_30000",
                    std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 29), 0,
                    "claims 30000x30000"},
        PictureCase{"jpeg_claiming_30000",
                    std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x75\x30\x75\x30\x03", 18), 0,
                    "claims 30000x30000"},
        PictureCase{"bmp_claiming_30000", bmpHeader(30000, 30000), 0, "claims 30000x30000"},
        // Rows stored from the top have a negative height.
        PictureCase{"bmp_top_down_claiming_30000", bmpHeader(100, -30000), 0, "claims 100x30000"},
        PictureCase{"gif_screen_claiming_30000",
                    std::string("GIF89a\x30\x75\x30\x75\x00\x00\x00,\0\0\0\0\x01\0\x01\0\0", 23), 0,
                    "claims 30000x30000"},
        // A small screen does not make its first frame small.
        PictureCase{"gif_frame_claiming_30000",
                    std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00,\x00\x00\x00\x00\x30\x75\x30\x75\x00", 23), 0,
                    "claims 30000x30000"},
        PictureCase{"webp", std::string("RIFF\x24\x00\x00\x00WEBPVP8 ", 16), 0, "not a PNG, JPEG, BMP or GIF"},
        PictureCase{"tiff", std::string("II*\x00\x08\x00\x00\x00", 8), 0, "not a PNG, JPEG, BMP or GIF"},
        PictureCase{"png_cut_inside_its_header", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIH", 14), 0,
                    "not a PNG, JPEG, BMP or GIF"},
        PictureCase{"text", "<html>not a picture</html>", 0, "not a PNG, JPEG, BMP or GIF"}),
    [](const ::testing::TestParamInfo<PictureCase>& info) { return std::string(info.param.name); });

}  // namespace
