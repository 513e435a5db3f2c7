// A window (or headless output) of another shape than the device shows the
// device's frame whole, centred between black bars, and nothing drawn outside
// the frame reaches the bars: pictures, filled rectangles and clipped views
// alike. A point in the window maps back to the design point drawn there.
#include "tests/support/HeadlessEngine.h"

#include "engine/extension/ScrollView.h"

USING_NS_CC;

namespace {

struct LetterboxCase {
    const char* name;
    const char* profile;
    ResolutionPolicy policy;
    Size window;
    SDL_Rect screen;  // where the frame lies in the window's pixels
};

void PrintTo(const LetterboxCase& c, std::ostream* os)
{
    *os << c.name;
}

class Letterbox : public ::testing::TestWithParam<LetterboxCase>
{
protected:
    Letterbox() : engine(GetParam().profile, GetParam().policy, 640, 960, 1.0 / 60, GetParam().window)
    {
        files.addPicture("white.png", 1, 1, Color4B::WHITE);
        scene = Scene::create();
        engine.runScene(scene);
    }

    /** Whether every output pixel is black outside the screen rectangle and not black inside it. */
    void expectFrameOnlyInside(const char* what)
    {
        int width = 0, height = 0;
        const std::vector<uint8_t> rgba = engine.framePixels(width, height);
        ASSERT_EQ(width, GetParam().window.width);
        ASSERT_EQ(height, GetParam().window.height);
        const SDL_Rect& screen = GetParam().screen;
        int litOutside = 0, darkInside = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                const bool lit = p[0] + p[1] + p[2] > 0;
                const bool inside =
                    x >= screen.x && x < screen.x + screen.w && y >= screen.y && y < screen.y + screen.h;
                if (inside && !lit)
                    ++darkInside;
                if (!inside && lit)
                    ++litOutside;
            }
        }
        EXPECT_EQ(litOutside, 0) << what << " drawn in the letterbox bars";
        EXPECT_EQ(darkInside, 0) << what << " leaves part of the frame bare";
    }

    zgtest::TempResources files;
    zgtest::HeadlessEngine engine;
    Scene* scene = nullptr;
};

TEST_P(Letterbox, ScreenRectangleIsTheFrameCentredInTheWindow)
{
    const SDL_Rect screen = Director::getInstance()->getOpenGLView()->getScreenRect();
    const SDL_Rect& expected = GetParam().screen;
    EXPECT_EQ(screen.x, expected.x);
    EXPECT_EQ(screen.y, expected.y);
    EXPECT_EQ(screen.w, expected.w);
    EXPECT_EQ(screen.h, expected.h);
}

TEST_P(Letterbox, PictureReachingFarPastTheScreenStaysInTheFrame)
{
    Sprite* sprite = Sprite::create("white.png");
    sprite->setAnchorPoint(Vec2::ZERO);
    sprite->setPosition(-500, -500);
    sprite->setScale(2000, 3000);
    scene->addChild(sprite);
    expectFrameOnlyInside("a picture");
}

TEST_P(Letterbox, FilledRectangleReachingPastTheScreenStaysInTheFrame)
{
    LayerColor* layer = LayerColor::create(Color4B(0, 128, 255, 255), 2000, 3000);
    layer->setPosition(-500, -500);
    scene->addChild(layer);
    expectFrameOnlyInside("a filled rectangle");
}

TEST_P(Letterbox, ClippedViewWiderThanTheScreenStaysInTheFrame)
{
    // A scroll view larger than the screen clips to itself, not to the screen:
    // the screen's own edge must still hold.
    LayerColor* content = LayerColor::create(Color4B(255, 128, 0, 255), 2000, 3000);
    extension::ScrollView* view = extension::ScrollView::create(Size(2000, 3000), content);
    view->setPosition(-500, -500);
    scene->addChild(view);
    expectFrameOnlyInside("a scroll view");
}

TEST_P(Letterbox, PictureAlongTheScreensBottomCoversItsLastRow)
{
    // A band wider than the screen along its bottom edge, as the footer's is:
    // scaled to a fraction of a pixel it must still cover the frame's last row,
    // or what lies under it shows there.
    const Size design = Director::getInstance()->getWinSize();
    Sprite* band = Sprite::create("white.png");
    band->setAnchorPoint(Vec2::ZERO);
    band->setPosition(-10, 0);
    band->setScale(design.width + 20, 100);
    scene->addChild(band);
    int width = 0, height = 0;
    const std::vector<uint8_t> rgba = engine.framePixels(width, height);
    const SDL_Rect& screen = GetParam().screen;
    const int lastRow = screen.y + screen.h - 1;
    int bare = 0;
    for (int x = screen.x; x < screen.x + screen.w; ++x) {
        const uint8_t* p = &rgba[(static_cast<size_t>(lastRow) * width + x) * 4];
        if (p[0] + p[1] + p[2] == 0)
            ++bare;
    }
    EXPECT_EQ(bare, 0) << "pixels of the frame's last row left bare under the band";
}

TEST_P(Letterbox, WindowPointMapsToTheDesignPointDrawnThere)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    const SDL_Rect& screen = GetParam().screen;
    const Size design = Director::getInstance()->getWinSize();
    // The frame's corners are the design area's (up to the design area's own
    // fraction of a pixel past the frame on a fixed width).
    const Vec2 topLeft = Director::getInstance()->convertToGL(view->windowToView(screen.x, screen.y));
    const Vec2 bottomRight =
        Director::getInstance()->convertToGL(view->windowToView(screen.x + screen.w, screen.y + screen.h));
    EXPECT_NEAR(topLeft.x, 0, 1);
    EXPECT_NEAR(topLeft.y, design.height, 1);
    EXPECT_NEAR(bottomRight.x, design.width, 1);
    EXPECT_NEAR(bottomRight.y, 0, 1);
}

const LetterboxCase kWindows[] = {
    {"PhoneWide", "phone", ResolutionPolicy::FIXED_WIDTH, Size(900, 600), {250, 0, 400, 600}},
    {"PhoneNarrow", "phone", ResolutionPolicy::FIXED_WIDTH, Size(400, 1000), {0, 200, 400, 600}},
    {"PhoneOwnSize", "phone", ResolutionPolicy::FIXED_WIDTH, Size(640, 960), {0, 0, 640, 960}},
    {"PhoneDoubled", "phone", ResolutionPolicy::FIXED_WIDTH, Size(1280, 1920), {0, 0, 1280, 1920}},
    {"TallWide", "tall", ResolutionPolicy::FIXED_WIDTH, Size(900, 600), {281, 0, 338, 600}},
    {"TallLarge", "tall", ResolutionPolicy::FIXED_WIDTH, Size(1920, 1080), {656, 0, 608, 1080}},
    {"TabletNarrow", "tablet", ResolutionPolicy::FIXED_HEIGHT, Size(400, 1000), {0, 233, 400, 533}},
};

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<LetterboxCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
