// A picture wider than the screen (a background made to cover a tablet, on a
// phone) shows the right part of itself at every pixel, scaled, mirrored or
// reaching past the screen's edges: four bands stay in their order and place.
#include "tests/support/HeadlessEngine.h"

#include <SDL.h>
#include <SDL_image.h>

USING_NS_CC;

namespace {

// Red, green, blue and white bands of 192 pixels across a 768 x 1136 picture, as
// large as the opening's background (small pictures were drawn right all along).
// (Spelled out: the engine's named colours may not be made yet when this is.)
const Color4B bands[4] = {Color4B(255, 0, 0, 255), Color4B(0, 255, 0, 255), Color4B(0, 0, 255, 255),
                          Color4B(255, 255, 255, 255)};

void writeBands(const std::string& path)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 768, 1136, 32, SDL_PIXELFORMAT_RGBA32);
    for (int band = 0; band < 4; ++band) {
        const SDL_Rect area = {band * 192, 0, 192, 1136};
        const Color4B& c = bands[band];
        SDL_FillRect(surface, &area, SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a));
    }
    IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
}

struct WideCase {
    const char* name;
    float scaleX;
    // The band under screen x = 10, 200, 400 and 630, at y = 480.
    int expected[4];
};

class WidePicture : public ::testing::TestWithParam<WideCase>
{
protected:
    zgtest::TempResources files;
    zgtest::HeadlessEngine engine;
};

TEST_P(WidePicture, ShowsEachPartOfItselfInPlace)
{
    writeBands(files.root() + "hd/bands.png");
    Scene* scene = Scene::create();
    Sprite* picture = Sprite::create("bands.png");
    picture->setPosition(320, 480);
    picture->setScaleX(GetParam().scaleX);
    scene->addChild(picture);
    engine.runScene(scene);
    engine.step();
    const float xs[4] = {10, 200, 400, 630};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(engine.pixelAt(xs[i], 480), bands[GetParam().expected[i]]) << "x " << xs[i];
}

// At scale 1 the picture spans -64..704: x 10 is picture x 74 (red), 200 is 264
// (green), 400 is 464 (blue), 630 is 694 (white). At 1.25 it spans -160..800.
INSTANTIATE_TEST_SUITE_P(Draws, WidePicture,
                         ::testing::Values(WideCase{"past_both_edges", 1, {0, 1, 2, 3}},
                                           WideCase{"scaled_up", 1.25f, {0, 1, 2, 3}},
                                           WideCase{"mirrored", -1, {3, 2, 1, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
