// The play scene in a window of another shape than the device: the device's
// screen shows whole between black bars, and what the game keeps beyond the
// screen's edges (the header's and footer's overhang, the parked panels, the
// hidden message bar) never shows in the bars.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "tests/support/FrameProbe.h"

USING_NS_CC;

namespace {

struct WindowCase {
    const char* name;
    const char* profile;
    Size window;
};

void PrintTo(const WindowCase& c, std::ostream* os)
{
    *os << c.name;
}

class WindowSizeLooks : public SceneTest, public ::testing::WithParamInterface<WindowCase>
{
protected:
    std::string profile() const override { return GetParam().profile; }
    Size windowSize() const override { return GetParam().window; }

    /** Lit pixels of the frame drawn now outside the device's screen, and black ones inside it. */
    static void countStrays(int& litOutside, int& darkRowsInside)
    {
        int width = 0, height = 0;
        const std::vector<uint8_t> rgba = zgtest::drawNow(width, height);
        const SDL_Rect screen = Director::getInstance()->getOpenGLView()->getScreenRect();
        litOutside = darkRowsInside = 0;
        for (int y = 0; y < height; ++y) {
            bool rowLit = false;
            for (int x = 0; x < width; ++x) {
                const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
                const bool lit = p[0] + p[1] + p[2] > 0;
                const bool inside =
                    x >= screen.x && x < screen.x + screen.w && y >= screen.y && y < screen.y + screen.h;
                if (lit && !inside)
                    ++litOutside;
                rowLit = rowLit || (lit && inside);
            }
            if (!rowLit && y >= screen.y && y < screen.y + screen.h)
                ++darkRowsInside;
        }
    }
};

TEST_P(WindowSizeLooks, NothingShowsOutsideTheDevicesScreen)
{
    skipTutorial();
    enter();
    frames(2);
    int litOutside = 0, darkRows = 0;
    countStrays(litOutside, darkRows);
    EXPECT_EQ(litOutside, 0) << "pixels drawn in the letterbox bars with the scene at rest";
    EXPECT_EQ(darkRows, 0) << "rows of the screen left black";
    scene->onPartyButton(nullptr);
    seconds(0.5);
    countStrays(litOutside, darkRows);
    EXPECT_EQ(litOutside, 0) << "pixels drawn in the letterbox bars with the party panel open";
}

const WindowCase kWindows[] = {
    {"PhoneWide", "phone", Size(900, 600)},   {"PhoneNarrow", "phone", Size(400, 1000)},
    {"TallWide", "tall", Size(900, 600)},     {"TallNarrow", "tall", Size(400, 1000)},
    {"TabletWide", "tablet", Size(900, 600)}, {"TabletNarrow", "tablet", Size(400, 1000)},
};

INSTANTIATE_TEST_SUITE_P(Windows, WindowSizeLooks, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });

}  // namespace
