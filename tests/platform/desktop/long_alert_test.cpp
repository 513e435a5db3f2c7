// A dialog ad whose text is far longer than the screen: the alert still fits
// the screen on every device shape, its text cut, its buttons on the screen
// and answering taps.
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"

#include "tests/support/FrameProbe.h"
#include "tests/support/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

USING_NS_CC;

// About 800 characters of Japanese and English, as a login reply may send.
std::string longText()
{
    std::string text;
    while (text.size() < 2000)
        text += "空に浮かぶ庭を育てよう！花も木も毎日伸びる。 Grow a garden on the clouds, every day. ";
    return text;
}

struct LongAlertCase {
    const char* profile;
    ResolutionPolicy policy;
    int button;
    const char* opened;  // the address the tap opens, empty for none
};

// Rows of the drawn frame (top first) where the alert's buttons are, found by
// their colour down the middle of the screen.
struct Band {
    int top;
    int bottom;
};

class LongDialogAd : public ::testing::TestWithParam<LongAlertCase>
{
protected:
    LongDialogAd()
    {
        PlatformConfig::getInstance().clear();
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
        engine = std::make_unique<zgtest::HeadlessEngine>(GetParam().profile, GetParam().policy);
        engine->runScene(Scene::create());
    }
    ~LongDialogAd() override
    {
        engine.reset();
        SystemBrowser::clearRecorded();
        PlatformConfig::getInstance().clear();
    }

    std::vector<Band> buttonBands(const std::vector<uint8_t>& frame, int width, int height) const
    {
        std::vector<Band> bands;
        const int x = width / 2 + 200 * width / visible().width;  // beside the button's title
        for (int y = 0; y < height; ++y) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * width + x) * 4];
            const bool blue = p[0] == 60 && p[1] == 110 && p[2] == 200;
            if (blue && (bands.empty() || bands.back().bottom != y - 1))
                bands.push_back({y, y});
            else if (blue)
                bands.back().bottom = y;
        }
        return bands;
    }
    static Size visible() { return Director::getInstance()->getVisibleSize(); }
    // A frame row's height in design points, from the bottom of the visible area.
    static float designY(int row, int height)
    {
        return Director::getInstance()->getVisibleOrigin().y + (height - row - 0.5f) * visible().height / height;
    }

    std::unique_ptr<zgtest::HeadlessEngine> engine;
};

TEST_P(LongDialogAd, FitsTheScreenAndItsButtonsAnswer)
{
    CommonFunction::getInstance()->showDialogAds("Notice", longText().c_str(), "Cancel", "Install", "apps.example/x");
    engine->step();
    int width = 0, height = 0;
    const std::vector<uint8_t> frame = zgtest::drawNow(width, height);

    const std::vector<Band> bands = buttonBands(frame, width, height);
    ASSERT_EQ(bands.size(), 2u) << "Cancel over Install";
    const int margin = height / 40;
    EXPECT_GT(bands[0].top, margin) << "the panel's top stays on the screen";
    EXPECT_LT(bands[1].bottom, height - margin) << "the buttons stay on the screen";
    for (const Band& band : bands)
        EXPECT_GT(band.bottom - band.top, 60 * height / visible().height) << "whole buttons";

    const Band& tapped = bands[GetParam().button];
    const Vec2 origin = Director::getInstance()->getVisibleOrigin();
    engine->tap(origin.x + visible().width / 2, designY((tapped.top + tapped.bottom) / 2, height));
    engine->step();
    EXPECT_FALSE(OverlayLayer::getInstance()->isShowingAlert()) << "the tap closed the alert";
    const std::vector<std::string> opened =
        *GetParam().opened ? std::vector<std::string>{GetParam().opened} : std::vector<std::string>{};
    EXPECT_EQ(SystemBrowser::recordedAddresses(), opened);
}

INSTANTIATE_TEST_SUITE_P(
    Profiles, LongDialogAd,
    ::testing::Values(LongAlertCase{"phone", ResolutionPolicy::FIXED_WIDTH, 0, ""},
                      LongAlertCase{"phone", ResolutionPolicy::FIXED_WIDTH, 1, "http://apps.example/x"},
                      LongAlertCase{"tall", ResolutionPolicy::FIXED_WIDTH, 0, ""},
                      LongAlertCase{"tall", ResolutionPolicy::FIXED_WIDTH, 1, "http://apps.example/x"},
                      LongAlertCase{"tablet", ResolutionPolicy::FIXED_HEIGHT, 0, ""},
                      LongAlertCase{"tablet", ResolutionPolicy::FIXED_HEIGHT, 1, "http://apps.example/x"}),
    [](const auto& info) {
        return std::string(info.param.profile) + (info.param.button == 0 ? "_cancel" : "_install");
    });

}  // namespace
