/*
 * Tests for PluginManager, a singleton that maps names to registered factories: loadPlugin builds
 * one object per name on first request and gives back the same pointer until unloadPlugin or
 * PluginManager::end destroys it. FakeAds counts its live instances through an int owned by the
 * test, so creation and destruction are read from that counter. RecordingListener keeps each
 * report an ads plug-in sends, showing reports reach a listener only while one is set. SetUp
 * registers the two names on the singleton and TearDown ends it, so no loaded plug-in carries over
 * to the next test.
 */
#include "engine/plugin/PluginManager.h"
#include "engine/plugin/ProtocolAds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace cocos2d::plugin;

// A plug-in that reports what it is told, so the tests can see the wiring.
class FakeAds : public ProtocolAds
{
public:
    // alive points at a counter owned by the test: raised on construction, lowered on destruction.
    explicit FakeAds(int* alive) : _alive(alive) { ++*_alive; }
    ~FakeAds() override { --*_alive; }

    std::string getPluginVersion() override { return "1.0.0"; }
    std::string getSDKVersion() override { return "test"; }
    void configDeveloperInfo(TAdsDeveloperInfo) override {}
    // Reports at once through reportAdsResult, so the test can see whether a listener receives it.
    void showAds(TAdsInfo, AdsPos) override { reportAdsResult(kAdsReceived, "shown"); }
    void hideAds(TAdsInfo) override {}
    void queryPoints() override { reportPlayerGetPoints(7); }
    void spendPoints(int) override {}

private:
    int* _alive;
};

class RecordingListener : public AdsListener
{
public:
    // The code is written as a number, so kAdsReceived shows as "0" in the expected list.
    void onAdsResult(AdsResultCode code, const char* msg) override { seen.push_back(std::to_string(code) + " " + msg); }
    void onPlayerGetPoints(ProtocolAds* plugin, int points) override
    {
        seen.push_back(std::string(plugin->getPluginName()) + " " + std::to_string(points));
    }
    std::vector<std::string> seen;
};

class PluginManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _manager = PluginManager::getInstance();
        for (const char* name : {"AdsAdmob", "AdsMraid"}) {
            // Each factory captures this, so every fake instance counts into this fixture's
            // _alive.
            _manager->registerPlugin(name, [this] { return std::make_unique<FakeAds>(&_alive); });
        }
    }
    void TearDown() override { PluginManager::end(); }

    PluginManager* _manager = nullptr;
    int _alive = 0;
};

TEST_F(PluginManagerTest, OneObjectPerNameUntilUnloaded)
{
    PluginProtocol* admob = _manager->loadPlugin("AdsAdmob");
    ASSERT_NE(admob, nullptr);
    EXPECT_STREQ(admob->getPluginName(), "AdsAdmob");
    // A second load returns the same object without building a new one, which _alive being 2 after
    // loading both names confirms.
    EXPECT_EQ(_manager->loadPlugin("AdsAdmob"), admob);
    PluginProtocol* mraid = _manager->loadPlugin("AdsMraid");
    EXPECT_NE(mraid, admob);
    EXPECT_EQ(_alive, 2);

    _manager->unloadPlugin("AdsAdmob");
    EXPECT_EQ(_alive, 1);
    EXPECT_NE(_manager->loadPlugin("AdsAdmob"), nullptr);
    EXPECT_EQ(_alive, 2);

    // end destroys every plug-in still loaded, bringing the count to 0.
    PluginManager::end();
    EXPECT_EQ(_alive, 0);
}

TEST_F(PluginManagerTest, UnknownNamesGiveNullAndChangeNothing)
{
    // A factory that returns an empty pointer is treated like an unknown name: loading gives null.
    _manager->registerPlugin("Empty", [] { return std::unique_ptr<PluginProtocol>(); });
    // Names are matched exactly, so "adsadmob" is unknown; the empty name and nullptr are accepted
    // too, and unloading any of them changes nothing.
    const char* names[] = {"AdsUnknown", "adsadmob", "", "Empty", nullptr};
    for (const char* name : names) {
        EXPECT_EQ(_manager->loadPlugin(name), nullptr) << (name ? name : "null");
        _manager->unloadPlugin(name);
    }
    EXPECT_EQ(_alive, 0);
}

TEST_F(PluginManagerTest, ReportsReachTheListenerOnlyWhileOneIsSet)
{
    auto* ads = dynamic_cast<ProtocolAds*>(_manager->loadPlugin("AdsMraid"));
    ASSERT_NE(ads, nullptr);
    // Shown with no listener set: this report is lost, and the expected list has no entry for it.
    ads->showAds({}, kPosBottom);  // no listener yet: nothing to report to
    RecordingListener listener;
    ads->setAdsListener(&listener);
    EXPECT_EQ(ads->getAdsListener(), &listener);
    ads->showAds({{"MraidType", "1"}}, kPosBottom);
    ads->queryPoints();
    ads->setAdsListener(nullptr);
    ads->showAds({}, kPosBottom);
    // "0 shown" comes from the second showAds and "AdsMraid 7" from queryPoints; the third
    // showAds, after the listener is cleared, adds nothing.
    const std::vector<std::string> expected = {"0 shown", "AdsMraid 7"};
    EXPECT_EQ(listener.seen, expected);
}

TEST_F(PluginManagerTest, ALaterRegistrationLeavesALoadedPluginAlone)
{
    PluginProtocol* first = _manager->loadPlugin("AdsAdmob");
    int otherAlive = 0;
    // Registering the name again does not touch the loaded object; only after unloading does the
    // next load use the new factory, so otherAlive becomes 1.
    _manager->registerPlugin("AdsAdmob", [&otherAlive] { return std::make_unique<FakeAds>(&otherAlive); });
    EXPECT_EQ(_manager->loadPlugin("AdsAdmob"), first);
    _manager->unloadPlugin("AdsAdmob");
    EXPECT_NE(_manager->loadPlugin("AdsAdmob"), nullptr);
    EXPECT_EQ(otherAlive, 1);
    PluginManager::end();
    EXPECT_EQ(otherAlive, 0);
}

}  // namespace
