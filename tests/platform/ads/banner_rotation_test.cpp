// The banner rotation: the weighted choice fed with fixed draws, and the
// rotation with the two plug-ins on a headless engine.
#include "platform/ads/AdsAdmob.h"
#include "platform/ads/AdsMraid.h"
#include "platform/ads/AdvertisementManager.h"

#include "engine/plugin/PluginManager.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace {

using Weights = std::array<int, AdvertisementManager::kPlaces>;
using Configured = std::array<bool, AdvertisementManager::kPlaces>;

// draw is a long long, so a draw past INT_MAX can be given. An expected value of -1 means that no
// place is chosen.
struct ChoiceCase {
    const char* name;
    Weights weights;
    Configured configured;
    long long draw;
    int expected;
};

// Entries not listed are value-initialised to false, so only the first two or three places are
// configured.
const Configured kFirstTwo{true, true};
const Configured kFirstThree{true, true, true};

// Zero and negative weights take no share, so a draw of 0 falls on place 1. With place 1 not
// configured, 40 - 30 = 10 and then 10 - 20 < 0 picks place 2. A draw of 120 equals the sum 30 +
// 70 + 20, so it lies in no share. In the last row, 3000000000 - 2147483647 = 852516353 falls in
// the second share, and the sum 4294967294 does not fit an int.
const ChoiceCase kChoiceCases[] = {
    // 30 and 70: 29 - 30 < 0 picks place 0; 30 - 30 = 0, then 0 - 70 < 0 picks place 1.
    {"LastDrawOfTheFirstShare", {30, 70}, kFirstTwo, 29, 0},
    {"FirstDrawOfTheSecondShare", {30, 70}, kFirstTwo, 30, 1},
    {"LastDrawOfAll", {30, 70}, kFirstTwo, 99, 1},
    {"ZeroWeightIsNeverChosen", {0, 50}, kFirstTwo, 0, 1},
    {"NegativeWeightTakesNoShare", {-20, 50}, kFirstTwo, 0, 1},
    {"PlaceWithoutPluginIsSkipped", {30, 70, 20}, {true, false, true}, 40, 2},
    {"DrawBeyondTheSumChoosesNothing", {30, 70, 20}, kFirstThree, 120, -1},
    {"NothingConfigured", {30, 70}, {}, 0, -1},
    // Two shares of 2^31 - 1: a draw past the first lies in the second.
    {"DrawPastTwoToTheThirtyOne", {INT_MAX, INT_MAX}, kFirstTwo, 3000000000LL, 1},
};

class WeightedChoice : public ::testing::TestWithParam<ChoiceCase>
{};

TEST_P(WeightedChoice, PicksThePlaceWhoseShareHoldsTheDraw)
{
    const ChoiceCase& row = GetParam();
    // The draw is given to chooseBanner, so each result is fixed rather than random.
    EXPECT_EQ(AdvertisementManager::chooseBanner(row.weights, row.configured, row.draw), row.expected);
}

INSTANTIATE_TEST_SUITE_P(Draws, WeightedChoice, ::testing::ValuesIn(kChoiceCases),
                         [](const ::testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

// The manager is released before PluginManager::end, so no plug-in this test loaded carries over
// to the next.
class BannerRotation : public ::testing::Test
{
protected:
    BannerRotation() { manager = new AdvertisementManager(); }
    ~BannerRotation() override
    {
        manager->release();
        cocos2d::plugin::PluginManager::end();
    }

    // Fetches the plug-in by name. The tests read the manager's banners through it.
    AdsAdmob* admob() const
    {
        return static_cast<AdsAdmob*>(cocos2d::plugin::PluginManager::getInstance()->loadPlugin("AdsAdmob"));
    }
    AdsMraid* mraid() const
    {
        return static_cast<AdsMraid*>(cocos2d::plugin::PluginManager::getInstance()->loadPlugin("AdsMraid"));
    }
    // A banner is up only when its view exists and is attached to a parent.
    static bool isUp(const BannerPlugin* plugin)
    {
        return plugin->getBannerView() && plugin->getBannerView()->getParent();
    }
    // One frame of the play scene's update.
    void tick(float dt = 1.0f / 60) { manager->update(nullptr, dt); }

    TempStore store;
    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    AdvertisementManager* manager = nullptr;
};

TEST_F(BannerRotation, SwitchedOnShowsInTheNextFrameAndOffHidesTwice)
{
    manager->addAdmobBanner("pub", 100);
    // The second round shows that the rotation starts again after being switched off.
    for (int round = 0; round < 2; ++round) {
        manager->setBannerAdsEnabled(true);
        tick();
        EXPECT_EQ(manager->getCurrentBanner(), 0);
        EXPECT_TRUE(isUp(admob()));
        manager->setBannerAdsEnabled(false);
        // Switching off hides the banner at once, without waiting for a frame.
        EXPECT_EQ(manager->getCurrentBanner(), -1);
        EXPECT_FALSE(isUp(admob()));
        // A 40 s step, longer than the 30 s rotation, still shows nothing while the rotation is
        // off.
        tick(40);
        EXPECT_FALSE(isUp(admob())) << "a switched-off rotation shows nothing";
    }
}

TEST_F(BannerRotation, SwitchingOnTwiceDoesNotRestartTheTimer)
{
    manager->addMraidBanner("MEDIA-1", "1", 100);
    manager->setBannerAdsEnabled(true);
    tick();
    // Twenty seconds after the first draw, switching on again must not set the timer back to 0.
    tick(20);
    manager->setBannerAdsEnabled(true);
    // The banner is taken down by hand, so its return shows when the next draw happens.
    mraid()->getBannerView()->removeFromParent();
    // At 25 s the next draw has not come yet. Had the timer restarted at 20 s, it would still be
    // at 5 s here.
    tick(5);
    EXPECT_FALSE(isUp(mraid())) << "the timer went back to 0";
    tick(5);
    EXPECT_TRUE(isUp(mraid())) << "30 seconds after the first draw the banner is shown again";
}

// The MRAID banner is place 2. It is drawn at the first tick and again after each 30 s, and the
// log shows the previous place and the new one.
TEST_F(BannerRotation, OnlyPlaceTwoIsDrawnEveryThirtySeconds)
{
    manager->addMraidBanner("MEDIA-1", "1", 100);
    manager->setBannerAdsEnabled(true);
    testing::internal::CaptureStderr();
    tick();
    tick(30);
    tick(30);
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Banner Ads Show: -1->2"), std::string::npos) << log;
    EXPECT_NE(log.find("Banner Ads Show: 2->2"), std::string::npos) << log;
    EXPECT_TRUE(isUp(mraid()));
}

TEST_F(BannerRotation, AllWeightsZeroShowAndLogNothing)
{
    // A weight of 0 and a weight of -5 give no share at all, so no draw finds a place.
    manager->addAdmobBanner("pub", 0);
    manager->addMraidBanner("MEDIA-1", "1", -5);
    manager->setBannerAdsEnabled(true);
    testing::internal::CaptureStderr();
    tick();
    tick(30);
    EXPECT_EQ(testing::internal::GetCapturedStderr().find("Banner Ads Show"), std::string::npos);
    EXPECT_EQ(manager->getCurrentBanner(), -1);
    // The AdMob plug-in never created a view, because place 0 was never shown.
    EXPECT_EQ(admob()->getBannerView(), nullptr);
}

TEST_F(BannerRotation, WeightsSummingPastAnIntStillShowBothPlaces)
{
    // The sum 1073741824 + 2147483647 does not fit an int. Place 0 holds about a third of the
    // draws, so forty 30 s draws show both places.
    manager->addAdmobBanner("pub", 1 << 30);
    manager->addMraidBanner("MEDIA-1", "1", INT_MAX);
    manager->setBannerAdsEnabled(true);
    std::set<int> shown;
    for (int round = 0; round < 40; ++round) {
        tick(30);
        shown.insert(manager->getCurrentBanner());
    }
    EXPECT_EQ(shown, (std::set<int>{0, 2})) << "about a third of the draws fall on place 0";
}

TEST_F(BannerRotation, PlaceIsConfiguredOnce)
{
    manager->addAdmobBanner("first", 100);
    // A second call for place 0 is ignored: the caption stays first and the weight of 100 is kept.
    manager->addAdmobBanner("second", 0);
    manager->setBannerAdsEnabled(true);
    tick();
    ASSERT_NE(admob()->getBannerView(), nullptr);
    EXPECT_EQ(admob()->getBannerView()->getCaption(), "first");
    EXPECT_EQ(manager->getCurrentBanner(), 0) << "the weight of 100 stayed";
}

TEST_F(BannerRotation, SharedAdmobPluginKeepsTheIdentifierConfiguredLast)
{
    // Both calls configure the same AdsAdmob plug-in, so the identifier given last, publisher, is
    // the one shown.
    manager->addAdmobMediationBanner("mediation", 30);
    manager->addAdmobBanner("publisher", 70);
    manager->setBannerAdsEnabled(true);
    tick();
    EXPECT_EQ(admob()->getBannerView()->getCaption(), "publisher");
}

TEST_F(BannerRotation, UnknownPluginLeavesThePlaceEmpty)
{
    // After PluginManager::end the name AdsAdmob no longer loads, so place 0 stays unconfigured
    // and no banner is chosen.
    cocos2d::plugin::PluginManager::end();
    manager->addAdmobBanner("pub", 100);
    manager->setBannerAdsEnabled(true);
    tick();
    EXPECT_EQ(manager->getCurrentBanner(), -1);
}

}  // namespace
