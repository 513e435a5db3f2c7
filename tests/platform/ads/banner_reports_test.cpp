// What the banners report: AdMob's answer to its request (received, or the
// failure the "admob-error" setting asks for, as result code 5 or 6), and the
// MRAID banner's tap, which leaves the application and is logged.
#include "platform/ads/AdsAdmob.h"
#include "platform/ads/BannerPlugins.h"
#include "platform/ads/MraidBanner.h"
#include "platform/desktop/PlatformConfig.h"

#include "engine/plugin/PluginManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One listener callback: the result code as an int and the message copied into a string.
struct Result {
    int code;
    std::string message;
};

// Records every onAdsResult call in order and ignores the points callback.
class RecordingListener : public cocos2d::plugin::AdsListener
{
public:
    void onAdsResult(cocos2d::plugin::AdsResultCode code, const char* msg) override
    {
        results.push_back({static_cast<int>(code), msg});
    }
    void onPlayerGetPoints(cocos2d::plugin::ProtocolAds*, int) override {}

    std::vector<Result> results;
};

// setting is the value stored under admob-error. code and message are the expected listener
// result, and logged is text that must appear on stderr.
struct AdmobCase {
    const char* name;
    const char* setting;  // nullptr: not set
    int code;
    const char* message;
    const char* logged;
};

// gtest calls this to print a parameter in failure output, so a row shows up under its name.
void PrintTo(const AdmobCase& c, std::ostream* os)
{
    *os << c.name;
}

// No setting, or a value that is not a number, gives success, code 0. The value 2 gives code 5,
// network error. The value 1 and any other number give code 6, and an unknown number is quoted in
// the message, as in Error 42.
const AdmobCase kAdmobCases[] = {
    {"NoSettingReceives", nullptr, 0, "Ads request received success!", "Received ad"},
    {"NetworkErrorIsCode5", "2", 5, "Request Error: Network error.", "Failed to receive ad with error: Network error"},
    {"NoFillIsCode6", "1", 6, "Request Error: No ad to show.", "Failed to receive ad with error: No ad to show"},
    {"UnknownErrorIsCode6", "42", 6, "Request Error: Error 42.", "Failed to receive ad with error: Error 42"},
    {"NotACodeReceives", "often", 0, "Ads request received success!", "Received ad"},
};

class AdmobRequest : public ::testing::TestWithParam<AdmobCase>
{
protected:
    // Ends the plug-in manager and clears the config after each row, so no plug-in or admob-error
    // setting reaches the next one.
    ~AdmobRequest() override
    {
        cocos2d::plugin::PluginManager::end();
        PlatformConfig::getInstance().clear();
    }

    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
};

TEST_P(AdmobRequest, AnswersOnceWithTheConfiguredResult)
{
    const AdmobCase& row = GetParam();
    // Clears any setting left by another test before this row stores its own.
    PlatformConfig::getInstance().clear();
    if (row.setting)
        PlatformConfig::getInstance().set("admob-error", row.setting);
    // Registers the banner plug-ins, so loadPlugin can create AdsAdmob by name.
    registerBannerPlugins();
    auto* admob = static_cast<AdsAdmob*>(cocos2d::plugin::PluginManager::getInstance()->loadPlugin("AdsAdmob"));
    RecordingListener listener;
    admob->setAdsListener(&listener);
    admob->configDeveloperInfo({{"AdmobID", "ca-app-pub-1/2"}});
    ::testing::internal::CaptureStderr();
    // Shows the banner twice, and the listener must still receive exactly one result.
    admob->showAds({{"AdmobType", "1"}, {"AdmobSizeEnum", "1"}}, cocos2d::plugin::kPosBottom);
    admob->showAds({{"AdmobType", "1"}, {"AdmobSizeEnum", "1"}}, cocos2d::plugin::kPosBottom);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The banner asks once, at its first show.
    ASSERT_EQ(listener.results.size(), 1u);
    EXPECT_EQ(listener.results[0].code, row.code);
    EXPECT_EQ(listener.results[0].message, row.message);
    EXPECT_NE(log.find(row.logged), std::string::npos) << log;
    // The listener lives on the stack, so it is detached before it is destroyed at the end of the
    // test.
    admob->setAdsListener(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Settings, AdmobRequest, ::testing::ValuesIn(kAdmobCases),
                         [](const ::testing::TestParamInfo<AdmobCase>& info) { return info.param.name; });

// The banner at the bottom of the phone's canvas covers x 20 to 620, y 0 to 500.
struct MraidTapCase {
    const char* name;
    // shown is given to show(). at is a point on the phone canvas, and leaves says whether the tap
    // must leave the application.
    bool shown;
    cocos2d::Vec2 at;
    bool leaves;
};

void PrintTo(const MraidTapCase& c, std::ostream* os)
{
    *os << c.name;
}

// (320, 250) lies inside x 20 to 620 and y 0 to 500. (630, 250) lies just to the right of 620. A
// hidden banner must not take a tap even where it would cover the point.
const MraidTapCase kMraidTaps[] = {
    {"OnTheBanner", true, {320, 250}, true},
    {"BesideTheBanner", true, {630, 250}, false},
    {"OnAHiddenBanner", false, {320, 250}, false},
};

class MraidBannerTap : public ::testing::TestWithParam<MraidTapCase>
{};

TEST_P(MraidBannerTap, LeavesTheApplicationOnlyFromTheShownBanner)
{
    const MraidTapCase& row = GetParam();
    zgtest::HeadlessEngine engine("phone");
    zgtest::ScopedRecordingBridge recording;
    cocos2d::Scene* scene = cocos2d::Scene::create();
    engine.runScene(scene);
    bool gameTouched = false;
    auto* game = cocos2d::EventListenerTouchOneByOne::create();
    // Sets gameTouched and returns true, so any tap that reaches the scene is both claimed and
    // recorded.
    game->onTouchBegan = [&](cocos2d::Touch*, cocos2d::Event*) { return gameTouched = true; };
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(game, scene);
    MraidBanner::create()->showAds("MEDIA-7cd2b3f6", "2", "bottom", 0);
    MraidBanner::getInstance()->show(row.shown);
    // One frame runs between showing or hiding the banner and the tap.
    engine.step();

    ::testing::internal::CaptureStderr();
    engine.tap(row.at.x, row.at.y);
    const std::string log = ::testing::internal::GetCapturedStderr();
    // The log line is the only sign in this test that the tap left the application.
    EXPECT_EQ(log.find("MraidBanner: a tap on the banner leaves the application") != std::string::npos, row.leaves)
        << log;
    // The banner keeps its tap from the game beneath it.
    EXPECT_EQ(gameTouched, !row.leaves);
    // Destroys the singleton, so the next row creates a new banner.
    MraidBanner::destroyInstance();
}

INSTANTIATE_TEST_SUITE_P(Taps, MraidBannerTap, ::testing::ValuesIn(kMraidTaps),
                         [](const ::testing::TestParamInfo<MraidTapCase>& info) { return info.param.name; });

}  // namespace
