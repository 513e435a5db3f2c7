// The manager's own ads: picture addresses, the house-ad cache over two
// launches, icons taking turns, and the dialog ad's timing with the clock
// moved.
#include "platform/ads/AdvertisementManager.h"

#include "engine/base/UserDefault.h"
#include "engine/network/HttpClient.h"
#include "tests/support/AppFixture.h"
#include "tests/support/HeadlessEngine.h"
#include "tests/support/MakerServer.h"
#include "tests/support/RecordingBridge.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <thread>
#include <utility>

namespace {

struct AddressCase {
    const char* name;
    const char* given;
    const char* asked;
};

const AddressCase kAddressCases[] = {
    {"EndingInPngIsUnchanged", "http://h/a.png", "http://h/a.png"},
    {"WithoutPngGetsTheSuffix", "http://h/a", "http://h/a-hd.png"},
    {"PngInTheMiddleIsUnchanged", "http://h/a.png?v=2", "http://h/a.png?v=2"},
    {"UpperCasePngIsNotPng", "http://h/a.PNG", "http://h/a.PNG-hd.png"},
    {"EmptyGetsTheSuffix", "", "-hd.png"},
};

class PictureAddress : public ::testing::TestWithParam<AddressCase>
{};

TEST_P(PictureAddress, AppendsTheSuffixOnlyWithoutPng)
{
    EXPECT_EQ(AdvertisementManager::pictureAddress(GetParam().given), GetParam().asked);
}

// The lambda names each case by its name field, so every name in the table must be unique and made
// only of letters, digits and underscores, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Addresses, PictureAddress, ::testing::ValuesIn(kAddressCases),
                         [](const ::testing::TestParamInfo<AddressCase>& info) { return info.param.name; });

// Each test gets its own temp game folder, headless engine, recording bridge and local maker
// server. The members are built in the order listed and destroyed in reverse, so the server goes
// first and the folder last.
class ManagerWithServer : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("no_proxy", "127.0.0.1", 1);
        // An ASSERT in SetUp stops the test here, before any manager is created, if the local
        // server did not start.
        ASSERT_TRUE(server.isRunning());
        // Serves two real pictures from the build folder. /broken.png is served as plain text, so
        // its download succeeds but it cannot be decoded.
        server.copyFile("/house.png", std::string(ZG_BINARY_DIR) + "/maker-site/images/house_sky.png");
        server.copyFile("/icon.png", std::string(ZG_BINARY_DIR) + "/maker-site/images/icon_rush.png");
        server.putFile("/broken.png", "not a picture");
    }
    // Destroys the HttpClient singleton, so the next test starts with a new client and its own
    // count of requests under way.
    void TearDown() override { cocos2d::network::HttpClient::destroyInstance(); }

    // Steps frames until the condition holds (at most 10 s).
    template <typename Condition>
    bool waitFor(Condition done)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each pass steps one engine frame and then sleeps 5 ms. The deadline is read from the
        // steady clock, so a test that is frozen with WallClock::setFixedTime does not stop the
        // wait from ending.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            engine.step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Checks the condition once more after the loop, so the result is true if it came true in
        // the last frame, even when the deadline has passed.
        return done();
    }
    // Steps frames until every request sent so far has been answered.
    void settle()
    {
        // One frame runs before the count is read, so at least one frame passes even when no
        // request is open yet.
        engine.step();
        EXPECT_TRUE(waitFor([] { return cocos2d::network::HttpClient::getInstance()->requestsUnderWay() == 0; }));
    }
    // Reads HOUSE_ADS_DOWNLOAD_FLAG and gets false when the key is absent. The tests use it as the
    // sign that a house picture has been fetched and kept.
    static bool downloadFlag()
    {
        return cocos2d::UserDefault::getInstance()->getBoolForKey("HOUSE_ADS_DOWNLOAD_FLAG", false);
    }

    zgtest::TempGameFolder folder;
    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    zgtest::MakerServer server;
};

TEST_F(ManagerWithServer, HousePictureIsKeptAcrossLaunchesUntilTheLinkChanges)
{
    const std::string image = server.url("/house.png");
    // Each manager stands for one launch. Only UserDefault and the writable folder carry state
    // from one manager to the next.
    auto* first = new AdvertisementManager();
    first->setHouseAds(image.c_str(), "h/sky", 60);
    // The flag is still down right after the call, because the download has only started.
    EXPECT_FALSE(downloadFlag());
    ASSERT_TRUE(waitFor([] { return downloadFlag(); }));
    EXPECT_NE(first->getHouseAdsLayer(), nullptr);
    first->release();

    // The next launch finds the same picture and link: nothing is fetched.
    auto* second = new AdvertisementManager();
    second->setHouseAds(image.c_str(), "h/sky", 60);
    EXPECT_NE(second->getHouseAdsLayer(), nullptr);
    // On a launch that finds the picture already kept, the layer exists at once but starts hidden.
    EXPECT_FALSE(second->getHouseAdsLayer()->isVisible());
    // Waits for every open request, so the count of 1 proves that this launch fetched nothing.
    settle();
    EXPECT_EQ(server.requestsTo("/house.png").size(), 1u);
    second->release();

    // A changed link fetches again, and the flag is down until it is written.
    auto* third = new AdvertisementManager();
    third->setHouseAds(image.c_str(), "h/sky-new", 60);
    // A new link lowers the flag at once, before the new download has finished.
    EXPECT_FALSE(downloadFlag());
    ASSERT_TRUE(waitFor([] { return downloadFlag(); }));
    EXPECT_EQ(server.requestsTo("/house.png").size(), 2u);
    // The new link is stored, and it is the value later launches find under this key.
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getStringForKey("HOUSE_ADS_LINK"), "h/sky-new");
    third->release();
}

TEST_F(ManagerWithServer, AKeptPictureGoneOrDamagedIsFetchedAgain)
{
    const std::string image = server.url("/house.png");
    // The kept picture lives in the writable folder as houseads.png. Each harm below changes that
    // file between launches.
    const std::string kept = cocos2d::FileUtils::getInstance()->getWritablePath() + "houseads.png";
    const std::pair<const char*, std::function<void()>> harms[] = {
        {"deleted", [&] { std::remove(kept.c_str()); }},
        {"damaged", [&] { std::ofstream(kept, std::ios::binary | std::ios::trunc) << "\x89PNG\r\n\x1a\n cut short"; }},
    };
    auto* first = new AdvertisementManager();
    first->setHouseAds(image.c_str(), "h/sky", 60);
    ASSERT_TRUE(waitFor([] { return downloadFlag(); }));
    first->release();
    // Counts the requests to /house.png made so far: 1 after the first launch. Each harm must add
    // exactly one more.
    size_t fetched = 1;
    for (const auto& [harm, doHarm] : harms) {
        // Adds the harm's name to any failure inside this round of the loop.
        SCOPED_TRACE(harm);
        doHarm();
        auto* next = new AdvertisementManager();
        next->setHouseAds(image.c_str(), "h/sky", 60);
        // The harmed file must lead to a new download, seen as the server's count reaching fetched
        // + 1.
        EXPECT_TRUE(waitFor([&] { return server.requestsTo("/house.png").size() == fetched + 1; }));
        ASSERT_TRUE(waitFor([] { return downloadFlag(); }));
        EXPECT_NE(next->getHouseAdsLayer(), nullptr);
        // Takes the server's actual total, so the next harm is compared with the true number of
        // requests.
        fetched = server.requestsTo("/house.png").size();
        next->release();
    }
}

TEST_F(ManagerWithServer, PictureThatDoesNotDecodeIsNotKeptAndFetchedNextLaunch)
{
    const std::string image = server.url("/broken.png");
    for (int launch = 1; launch <= 2; ++launch) {
        auto* manager = new AdvertisementManager();
        manager->setHouseAds(image.c_str(), "h/x", 60);
        settle();
        EXPECT_FALSE(downloadFlag());
        EXPECT_EQ(manager->getHouseAdsLayer(), nullptr);
        // The request count matches the launch number, 1 then 2, so nothing from launch 1 was
        // reused.
        EXPECT_EQ(server.requestsTo("/broken.png").size(), static_cast<size_t>(launch));
        manager->release();
    }
    // A picture that fails to decode is never written to the kept file.
    EXPECT_FALSE(cocos2d::FileUtils::getInstance()->isFileExist(cocos2d::FileUtils::getInstance()->getWritablePath() +
                                                                "houseads.png"));
}

TEST_F(ManagerWithServer, IconsAtPlacesZeroAndThreeTakeTurnsEvery31Seconds)
{
    auto* manager = new AdvertisementManager();
    manager->setIconAd(0, server.url("/icon.png").c_str(), "h/zero");
    manager->setIconAd(3, server.url("/icon").c_str(), "h/three");
    server.copyFile("/icon-hd.png", std::string(ZG_BINARY_DIR) + "/maker-site/images/icon_fish.png");
    manager->setIconAdsVisible(true);
    ASSERT_TRUE(
        waitFor([&] { return manager->getIconAdsLayer() && manager->getIconAdsLayer()->getChildrenCount() == 2; }));
    auto* scene = cocos2d::Scene::create();
    std::vector<int> shown;
    // A first update with a step of 0 shows place 0.
    manager->update(scene, 0);
    shown.push_back(manager->getCurrentIconAd());
    // In each round, 30 s keep the current icon and 1 s more, 31 s in all, switches it. That gives
    // the order 0, 3, 0, 3.
    for (int change = 0; change < 3; ++change) {
        manager->update(scene, 30);
        EXPECT_EQ(manager->getCurrentIconAd(), shown.back()) << "changed before 31 seconds";
        manager->update(scene, 1);
        shown.push_back(manager->getCurrentIconAd());
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 3, 0, 3}));
    // The icon layer is attached to the scene that was passed to update.
    EXPECT_EQ(manager->getIconAdsLayer()->getParent(), scene);

    // Hidden and allowed again: the next icon comes a second later.
    manager->setIconAdsVisible(false);
    // Hiding the icons takes their layer off the scene at once.
    EXPECT_EQ(manager->getIconAdsLayer()->getParent(), nullptr);
    manager->setIconAdsVisible(true);
    // After re-enabling, icon 3 stays for half a second and gives way to 0 after one second, not
    // after 31.
    manager->update(scene, 0.5f);
    EXPECT_EQ(manager->getCurrentIconAd(), 3);
    manager->update(scene, 0.5f);
    EXPECT_EQ(manager->getCurrentIconAd(), 0);
    manager->release();
}

// The wall clock is fixed before the manager is created and reset only after the manager is
// released, so the manager sees the fixed time from its first call to its last.
class DialogAdTiming : public ::testing::Test
{
protected:
    // A fixed clock reading in seconds. The tests only work with offsets from it, such as kNow -
    // 90 and kNow + 30.
    static constexpr long kNow = 1797159600;

    DialogAdTiming()
    {
        cocos2d::WallClock::setFixedTime(kNow);
        manager = new AdvertisementManager();
    }
    ~DialogAdTiming() override
    {
        manager->release();
        cocos2d::WallClock::reset();
    }

    // Each showDialogAds call recorded by the bridge counts as one dialog ad shown.
    int alerts() const { return static_cast<int>(recording.bridge.callsNamed({"showDialogAds"}).size()); }
    // Ticks add only 1/60 s, so every timing in these tests comes from moving the wall clock.
    void tick() { manager->update(nullptr, 1.0f / 60); }

    // Each test starts from its own store. MissingTimeShowsInTheFirstAllowedFrame relies on this
    // to find no saved time.
    TempStore store;
    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    AdvertisementManager* manager = nullptr;
};

TEST_F(DialogAdTiming, ComesOncePerPeriodCountedFromTheSavedTime)
{
    // A show saved 90 s ago. With a period of 2, that is 120 s, the tick at kNow is 90 s into the
    // period.
    cocos2d::UserDefault::getInstance()->setIntegerForKey("DIALOG_ADS_LAST_TIME", static_cast<int>(kNow - 90));
    manager->setDialogAds("h/sky", "Play Sky", 2);
    manager->setDialogAdsEnabled(true);
    tick();
    // Moving 29 s on gives 119 s, one second short of the period.
    cocos2d::WallClock::advance(29);
    tick();
    EXPECT_EQ(alerts(), 0) << "119 seconds of a 2-minute period";
    // At 120 s the ad is due. Two ticks still give a single alert, because the show moves the
    // saved time forward.
    cocos2d::WallClock::advance(1);
    tick();
    tick();
    ASSERT_EQ(alerts(), 1);
    // The ad's text and link; the three titles are the localised texts.
    const std::string call = recording.bridge.callsNamed({"showDialogAds"})[0];
    // The ad's text and link are the last two arguments of the call.
    EXPECT_NE(call.find(", \"Play Sky\", "), std::string::npos) << call;
    EXPECT_NE(call.find(", \"h/sky\")"), std::string::npos) << call;
    // The saved time becomes the time of this show, kNow + 30, not the old time plus the period.
    EXPECT_EQ(cocos2d::UserDefault::getInstance()->getIntegerForKey("DIALOG_ADS_LAST_TIME"), kNow + 30);
}

TEST_F(DialogAdTiming, MissingTimeShowsInTheFirstAllowedFrame)
{
    manager->setDialogAds("h/sky", "Play Sky", 30);
    tick();
    // A missing saved time makes the ad due at once, but nothing is shown until the dialog ads are
    // enabled.
    EXPECT_EQ(alerts(), 0) << "not allowed yet";
    manager->setDialogAdsEnabled(true);
    tick();
    EXPECT_EQ(alerts(), 1);
}

// A period of 0 shows nothing, even after the clock moves 100000 s.
TEST_F(DialogAdTiming, PeriodZeroNeverShows)
{
    manager->setDialogAds("h/sky", "Play Sky", 0);
    manager->setDialogAdsEnabled(true);
    cocos2d::WallClock::advance(100000);
    tick();
    EXPECT_EQ(alerts(), 0);
}

}  // namespace
