// The overlay above the game: an alert takes the touches first and reports
// the button tapped; without one, touches reach the scene.
#include "platform/desktop/OverlayLayer.h"

#include "tests/support/FrameProbe.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/SceneTouches.h"

#include <gtest/gtest.h>

namespace {

USING_NS_CC;

class OverlayLayerTest : public zgtest::EngineTest
{
protected:
    OverlayLayerTest()
    {
        Scene* scene = Scene::create();
        zgtest::countSceneTouches(scene, sceneTouches);
        engine.runScene(scene);
    }

    int sceneTouches = 0;
};

// The dialog ad's alert has a title and no message: the title stands in the
// middle of the room above the buttons, not at its top over an empty band.
TEST_F(OverlayLayerTest, ATitleAloneStandsInTheMiddleAboveTheButtons)
{
    OverlayLayer::getInstance()->showAlert("Grow a garden on the clouds!", "", {"Cancel", "Install"}, nullptr);
    engine.step();
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = zgtest::drawNow(width, height);

    // The panel: 200 points of text room over two 84-point buttons and a gap, in the middle of the screen.
    const float panelTop = (960 + 380) / 2.0f;
    const float buttonsTop = panelTop - 200;
    int firstDark = -1, lastDark = -1;
    for (int y = zgtest::frameRow(panelTop); y < zgtest::frameRow(buttonsTop); ++y)
        for (int x = width / 4; x < width * 3 / 4; ++x) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
            if (p[0] + p[1] + p[2] < 300) {
                firstDark = firstDark < 0 ? y : firstDark;
                lastDark = y;
            }
        }
    ASSERT_GE(firstDark, 0) << "the title shows";
    const int above = firstDark - zgtest::frameRow(panelTop);
    const int below = zgtest::frameRow(buttonsTop) - lastDark;
    EXPECT_NEAR(above, below, 8 * zgtest::pixelsPerPoint());
}

struct ButtonCase {
    int buttons;
    int tapped;
};

class OverlayAlertButtons : public OverlayLayerTest, public ::testing::WithParamInterface<ButtonCase>
{};

// Buttons stand one under the other, the first at the top, in the middle of the screen.
TEST_P(OverlayAlertButtons, ReportTheButtonTappedAndClose)
{
    std::vector<int> answers;
    std::vector<std::string> titles;
    for (int i = 0; i < GetParam().buttons; ++i)
        titles.push_back("Button " + std::to_string(i));
    OverlayLayer::getInstance()->showAlert("Title", "Message", titles, [&answers](int i) { answers.push_back(i); });
    engine.step();

    const float panelHeight = 200 + GetParam().buttons * 84 + 12;
    const float panelBottom = (960 - panelHeight) / 2;
    const float y = panelBottom + 12 + (GetParam().buttons - 1 - GetParam().tapped) * 84 + 36;
    engine.tap(320, y);
    engine.step();

    EXPECT_EQ(answers, std::vector<int>{GetParam().tapped});
    EXPECT_FALSE(OverlayLayer::getInstance()->isShowingAlert());
    EXPECT_EQ(sceneTouches, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, OverlayAlertButtons,
                         ::testing::Values(ButtonCase{1, 0}, ButtonCase{2, 0}, ButtonCase{2, 1}, ButtonCase{3, 0},
                                           ButtonCase{3, 1}, ButtonCase{3, 2}),
                         [](const auto& info) {
                             return "button" + std::to_string(info.param.tapped) + "Of" +
                                    std::to_string(info.param.buttons);
                         });

TEST_F(OverlayLayerTest, TapsBesideTheButtonsKeepTheAlertAndNeverReachTheGame)
{
    int answered = 0;
    OverlayLayer::getInstance()->showAlert("Title", "Message", {"OK"}, [&answered](int) { ++answered; });
    engine.tap(20, 940);
    engine.tap(320, 900);
    engine.step();
    EXPECT_TRUE(OverlayLayer::getInstance()->isShowingAlert());
    EXPECT_EQ(answered, 0);
    EXPECT_EQ(sceneTouches, 0);
}

TEST_F(OverlayLayerTest, WithoutAnAlertTouchesReachTheGame)
{
    OverlayLayer::getInstance();
    engine.tap(320, 480);
    engine.step();
    EXPECT_EQ(sceneTouches, 1);
}

TEST_F(OverlayLayerTest, IsDrawnAboveTheScene)
{
    OverlayLayer::getInstance()->showAlert("Title", "Message", {"OK"}, nullptr);
    engine.step();
    // The scene is black; the alert's panel is light.
    const Color4B panel = engine.pixelAt(320, 480 + 60);
    EXPECT_GT(panel.r, 200);
    EXPECT_GT(panel.g, 200);
}

}  // namespace
