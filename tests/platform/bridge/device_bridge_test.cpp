// The desktop bridge's device facts and outside addresses.
#include "platform/bridge/CommonFunction.h"

#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"

#include "engine/cocos2d.h"

#include <gtest/gtest.h>

namespace {

// Each test starts and ends with an emptied configuration and an empty browser record, so settings
// and addresses left in the shared singletons by one test never reach the next.
class DeviceBridge : public ::testing::Test
{
protected:
    DeviceBridge()
    {
        PlatformConfig::getInstance().clear();
        // With recording on, the addresses the bridge hands the system browser can be read back
        // through recordedAddresses.
        SystemBrowser::setRecording(true);
        SystemBrowser::clearRecorded();
    }
    ~DeviceBridge() override
    {
        PlatformConfig::getInstance().clear();
        SystemBrowser::clearRecorded();
        // Only the destructor resets the wall clock, because only some tests fix or advance it.
        cocos2d::WallClock::reset();
    }
    CommonFunction* bridge() { return CommonFunction::getInstance(); }
};

TEST_F(DeviceBridge, IsOneObject)
{
    // Every call gives the same pointer, so all tests share one bridge, which is why the fixture
    // resets the state it reads.
    EXPECT_EQ(CommonFunction::getInstance(), CommonFunction::getInstance());
}

struct ProfileCase {
    const char* profile;
    bool iPad;
    const char* modelPrefix;
};

class DeviceBridgeProfiles : public DeviceBridge, public ::testing::WithParamInterface<ProfileCase>
{};

TEST_P(DeviceBridgeProfiles, TabletAndModelFollowTheProfile)
{
    PlatformConfig::getInstance().set("profile", GetParam().profile);
    EXPECT_EQ(bridge()->isIPad(), GetParam().iPad);
    // rfind with position 0 returns 0 only when the model begins with the prefix. For example, the
    // tablet profile needs a model starting with "iPad".
    EXPECT_EQ(bridge()->getDeviceModel().rfind(GetParam().modelPrefix, 0), 0u);
}

// The lambda names each case by its profile, so a failure reads as ".../tablet" rather than as an
// index.
INSTANTIATE_TEST_SUITE_P(Profiles, DeviceBridgeProfiles,
                         ::testing::Values(ProfileCase{"phone", false, "iPhone"}, ProfileCase{"tall", false, "iPhone"},
                                           ProfileCase{"tablet", true, "iPad"}),
                         [](const auto& info) { return std::string(info.param.profile); });

TEST_F(DeviceBridge, FactsComeFromTheConfiguration)
{
    PlatformConfig::getInstance().set("bundle-id", "org.example.tower");
    PlatformConfig::getInstance().set("version", "3.2");
    // The installed schemes are a comma-separated list. "twitter" is one of its entries and "fb"
    // is not, and a null scheme answers false.
    PlatformConfig::getInstance().set("installed-schemes", "line,twitter");
    EXPECT_EQ(bridge()->getBundleIdentifier(), "org.example.tower");
    EXPECT_EQ(bridge()->getAppVersion(), "3.2");
    EXPECT_TRUE(bridge()->isAppInstalled("twitter"));
    EXPECT_FALSE(bridge()->isAppInstalled("fb"));
    EXPECT_FALSE(bridge()->isAppInstalled(nullptr));
    // The system version is not configured here, so the test asks only that it is not empty.
    EXPECT_FALSE(bridge()->getSystemVersion().empty());
}

TEST_F(DeviceBridge, UnixTimeFollowsTheWallClock)
{
    cocos2d::WallClock::setFixedTime(1797160427);
    EXPECT_EQ(bridge()->getUnixTime(), 1797160427);
    // advance moves the fixed time forward: 1797160427 + 7200 is two hours later.
    cocos2d::WallClock::advance(7200);
    EXPECT_EQ(bridge()->getUnixTime(), 1797160427 + 7200);
}

TEST_F(DeviceBridge, OpensOnlyOutsideWebAddresses)
{
    bridge()->openUrl("http://apps.example/more", false);
    bridge()->openUrl("http://apps.example/in-game", true);  // the in-app browser is not here yet
    bridge()->openUrl("file:///etc/passwd", false);
    bridge()->openUrl(nullptr, false);
    // Of the four calls, only the outside request for an http address reaches the browser. The
    // in-app request, the file address and null record nothing.
    EXPECT_EQ(SystemBrowser::recordedAddresses(), std::vector<std::string>{"http://apps.example/more"});
}

TEST_F(DeviceBridge, ServicesNotBuiltYetAnswerNothing)
{
    EXPECT_FALSE(bridge()->isMovieLoaded());
    EXPECT_FALSE(bridge()->isMovieShown());
    EXPECT_FALSE(bridge()->isShared());
    EXPECT_EQ(bridge()->getFacebookId(), "");
    EXPECT_EQ(bridge()->getFacebookFriendCount(), 0);
    EXPECT_EQ(bridge()->getFacebookFriendName(-1), "");
    EXPECT_EQ(bridge()->reserved03(), 0);
    EXPECT_EQ(bridge()->reserved54(), 0);
    // Index 99 must change nothing and must not fail.
    bridge()->showWebViewAds(99);  // out of range: nothing
    bridge()->showDialogAds("Notice", "Try this", "Cancel", "Install", "apps.example/x");
    // The dialog keeps its link in a public member, which the test reads back.
    EXPECT_EQ(bridge()->dialogAdsLink, "apps.example/x");
}

}  // namespace
