// A screenshot's quick PNG holds exactly the pixels it was given, alpha and
// colour under transparent pixels included, whatever the layout and row
// padding of the picture handed in; a missing picture gives a reason.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/PngEncoder.h"

namespace {

struct Layout {
    const char* name;
    Uint32 format;
    int width;
    int height;
    int padding;  // bytes at the end of each row beyond the pixels
};

// Red, green, blue and alpha bytes, every value of each somewhere, some pixels fully transparent.
std::vector<Uint8> pattern(int width, int height)
{
    std::vector<Uint8> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 4; ++c)
                rgba.push_back(static_cast<Uint8>((x * 37 + y * 11 + c * 71) % 256));
    return rgba;
}

class PngEncoderTest : public ::testing::TestWithParam<Layout>
{};

TEST_P(PngEncoderTest, DecodesToThePixelsItWasGiven)
{
    const Layout& layout = GetParam();
    const std::vector<Uint8> expected = pattern(layout.width, layout.height);
    const int pitch = layout.width * 4 + layout.padding;
    std::vector<Uint8> rows(static_cast<size_t>(pitch) * layout.height, 0xA5);
    for (int y = 0; y < layout.height; ++y)
        ASSERT_EQ(SDL_ConvertPixels(layout.width, 1, SDL_PIXELFORMAT_RGBA32, &expected[y * layout.width * 4],
                                    layout.width * 4, layout.format, &rows[y * pitch], pitch),
                  0);
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormatFrom(rows.data(), layout.width, layout.height, 32, pitch, layout.format);
    ASSERT_NE(picture, nullptr);
    std::string error;
    std::vector<unsigned char> png = cocos2d::encodePngQuickly(picture, error);
    SDL_FreeSurface(picture);
    ASSERT_FALSE(png.empty()) << error;

    SDL_RWops* file = SDL_RWFromConstMem(png.data(), static_cast<int>(png.size()));
    SDL_Surface* decoded = IMG_LoadPNG_RW(file);
    SDL_RWclose(file);
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    SDL_Surface* asRgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    ASSERT_NE(asRgba, nullptr);
    ASSERT_EQ(asRgba->w, layout.width);
    ASSERT_EQ(asRgba->h, layout.height);
    std::vector<Uint8> actual;
    for (int y = 0; y < asRgba->h; ++y) {
        const Uint8* row = static_cast<const Uint8*>(asRgba->pixels) + y * asRgba->pitch;
        actual.insert(actual.end(), row, row + asRgba->w * 4);
    }
    SDL_FreeSurface(asRgba);
    EXPECT_EQ(actual, expected);
}

INSTANTIATE_TEST_SUITE_P(Layouts, PngEncoderTest,
                         ::testing::Values(Layout{"ScreenLayout", SDL_PIXELFORMAT_RGBA32, 37, 23, 0},
                                           Layout{"PaddedRows", SDL_PIXELFORMAT_RGBA32, 13, 9, 12},
                                           Layout{"TextureLayout", SDL_PIXELFORMAT_ARGB8888, 29, 17, 8},
                                           Layout{"OnePixel", SDL_PIXELFORMAT_RGBA32, 1, 1, 0}),
                         [](const ::testing::TestParamInfo<Layout>& info) { return std::string(info.param.name); });

TEST(PngEncoder, NoPictureGivesAReason)
{
    std::string error;
    EXPECT_TRUE(cocos2d::encodePngQuickly(nullptr, error).empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
