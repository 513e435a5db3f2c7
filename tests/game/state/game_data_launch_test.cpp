// The launch set-up where the game state meets the platform: the bridge calls
// in their order, the offline earnings at launch, and the interstitial gate.
#include "tests/support/AppFixture.h"

#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "platform/ads/AdvertisementManager.h"
#include "platform/desktop/PlatformConfig.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

// Builds the site root from the configured host, which may carry a port; with no server the result
// is empty, and so is every URL the expected calls build from it.
std::string siteOf(const std::string& server)
{
    return server.empty() ? "" : "http://" + server;
}

// These are the first bridge calls at every launch, whatever the language. The share URL is the
// site with a trailing slash, or an empty text when no server is set.
Calls beforeBanner(const std::string& server)
{
    return {
        "createWebView()",
        "createGameShare()",
        "setShareInfo(\"Title\", \"Desc\", \"" + (server.empty() ? "" : siteOf(server) + "/") + "\", \"Icon@2x.png\")",
        "setPlatformIdentifier(\"zephyrgap-desktop\")",
        "createWebViewIcon()",
    };
}

// The login asks for the body's fields only when there is a server to send to.
const Calls kLoginFields = {
    "getBundleIdentifier()",
    "getAppVersion()",
    "getSystemVersion()",
    "getDeviceModel()",
};

// The MRAID place of the banner rotation takes the tablet or phone size.
const Calls kJapaneseBanner = {
    "isIPad()",
    "createMraidBanner()",
    "showMraidBanner(\"MEDIA-7cd2b3f6\", \"2\", \"bottom\", 0)",
    "setMraidBannerVisible(false)",
};

// These calls close every launch. They are the interstitial load, the preload, three web-view ad
// slots and then the reward video. Slot indices 0, 1 and 2 pair each URL with its size, and each
// URL is empty without a server.
Calls afterBanner(const std::string& server)
{
    const std::string site = siteOf(server);
    return {
        "loadInterstitialAd(\"0d4e9b2a7c1f8e6d3b5a9c0e2f7d4b1a8c6e3f90\", \"804716\")",
        "preloadUrl(\"http://apps.zephyrgap.example/ios/\")",
        "createWebViewAds(3, false, 640, 960)",
        "setWebViewAdsUrl(0, \"" + (site.empty() ? "" : site + "/ad/ios/zephyrgap/ad_floor.php") + "\")",
        "setWebViewAdsUrl(1, \"" + (site.empty() ? "" : site + "/ad/ios/zephyrgap/ad_status.php") + "\")",
        "setWebViewAdsUrl(2, \"" + (site.empty() ? "" : site + "/ad/ios/zephyrgap/ad_shop.php") + "\")",
        "setWebViewAdsSize(0, 560, 160)",
        "setWebViewAdsSize(1, 446, 160)",
        "setWebViewAdsSize(2, 558, 150)",
        "createMovieReward(\"7e2d19c4b8f05a3d6c71e9f2\")",
    };
}

// One launch row. It holds the process locale, the configured server (empty for none) and whether
// that locale adds the MRAID banner calls.
struct LaunchCase {
    const char* name;
    const char* locale;
    const char* server;
    bool japanese;
};

class LaunchSetUp : public zgtest::AppFixture, public ::testing::WithParamInterface<LaunchCase>
{};

TEST_P(LaunchSetUp, CallsTheBridgeInItsOrder)
{
    // Both the locale and the server are in place before init(), which reads them while it makes
    // the bridge calls.
    zgtest::ScopedEnvironment language("LC_ALL", GetParam().locale);
    PlatformConfig::getInstance().set("server", GetParam().server);

    game().init();

    // The expected list is built in launch order. The common head comes first, then the login
    // fields only with a server, the game-center call, the banner calls only for a Japanese
    // locale, and the common tail.
    Calls expected = beforeBanner(GetParam().server);
    // This tests only the first character, so an empty server leaves out the login fields.
    if (*GetParam().server)
        expected.insert(expected.end(), kLoginFields.begin(), kLoginFields.end());
    expected.push_back("createGameCenter(\"\", 1)");
    if (GetParam().japanese)
        expected.insert(expected.end(), kJapaneseBanner.begin(), kJapaneseBanner.end());
    const Calls rest = afterBanner(GetParam().server);
    expected.insert(expected.end(), rest.begin(), rest.end());
    // Comparing whole vectors checks the order as well as the set, so any extra, missing or
    // reordered call fails.
    EXPECT_EQ(bridge.calls, expected);
    ASSERT_NE(game().advertisementManager, nullptr);
    EXPECT_NE(game().applicationLogin, nullptr);
    EXPECT_NE(game().gameCenter, nullptr);
}

// The last row uses the bare code "ja" and a server with a port, so the banner must follow from
// the language alone.
INSTANTIATE_TEST_SUITE_P(Languages, LaunchSetUp,
                         ::testing::Values(LaunchCase{"english", "en_US.UTF-8", "", false},
                                           LaunchCase{"japanese", "ja_JP.UTF-8", "", true},
                                           LaunchCase{"german_with_server", "de_DE.UTF-8", "maker.example", false},
                                           LaunchCase{"japanese_with_server", "ja", "maker.example:8080", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OfflineCase {
    const char* name;
    bool opFinished;
    bool tuFinished;
    bool pays;
};

class LaunchOfflineEarnings : public zgtest::AppFixture, public ::testing::WithParamInterface<OfflineCase>
{};

TEST_P(LaunchOfflineEarnings, ArePaidOnlyOnceOpeningAndTutorialAreDone)
{
    // The flags and a last save 7200 seconds before kStartTime go into the store before init(),
    // which reads them.
    DataManager::saveData(OP_FINISHED_KEY, GetParam().opFinished);
    DataManager::saveData(TU_FINISHED_KEY, GetParam().tuFinished);
    DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, std::to_string(kStartTime - 7200));

    game().init();

    // Only whether the amount is positive is checked, not how much was paid.
    EXPECT_EQ(game().offlineCoin > 0L, GetParam().pays);
}

// Of the four flag pairs, only the one with both flags set pays.
INSTANTIATE_TEST_SUITE_P(Flags, LaunchOfflineEarnings,
                         ::testing::Values(OfflineCase{"nothingDone", false, false, false},
                                           OfflineCase{"openingOnly", true, false, false},
                                           OfflineCase{"tutorialOnly", false, true, false},
                                           OfflineCase{"bothDone", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using FirstLaunch = zgtest::AppFixture;

// With an empty store, init() falls back to the defaults: both flags off, tower 0 and no offline
// coins.
TEST_F(FirstLaunch, LoadsTheDefaultsAndPaysNothing)
{
    game().init();
    EXPECT_FALSE(game().opFinished);
    EXPECT_FALSE(game().tuFinished);
    EXPECT_EQ(game().currTower, 0);
    EXPECT_TRUE(game().offlineCoin == 0L);
}

struct InterstitialCase {
    const char* name;
    bool flag;
    bool moviePlaying;
    bool shown;
};

class InterstitialGate : public zgtest::AppFixture, public ::testing::WithParamInterface<InterstitialCase>
{};

TEST_P(InterstitialGate, ShowsOnlyWhenAskedForAndNoVideoIsPending)
{
    // The manager exists only after init(), so the flag is set on it afterwards.
    game().init();
    game().advertisementManager->setInterstitialEnabled(GetParam().flag);
    game().moviePlaying = GetParam().moviePlaying;
    // The launch's own calls are dropped, so only what showInterstitialAd() sends is compared.
    bridge.calls.clear();

    game().showInterstitialAd();

    // Only the row that is enabled with no movie playing expects the single call; the other three
    // rows expect none.
    EXPECT_EQ(bridge.calls, GetParam().shown ? Calls{"showInterstitialAd()"} : Calls{});
}

INSTANTIATE_TEST_SUITE_P(Cases, InterstitialGate,
                         ::testing::Values(InterstitialCase{"asked", true, false, true},
                                           InterstitialCase{"asked_video_pending", true, true, false},
                                           InterstitialCase{"not_asked", false, false, false},
                                           InterstitialCase{"not_asked_video_pending", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A GameData that never ran init() has no advertisement manager, and asking for an ad must then
// send nothing.
TEST(InterstitialGateBeforeLaunch, NeedsTheAdvertisingManager)
{
    zgtest::ScopedRecordingBridge recording;
    GameData state;
    ASSERT_EQ(state.advertisementManager, nullptr);
    state.showInterstitialAd();
    // Filtering by name ignores any other calls the construction might make.
    EXPECT_TRUE(recording.bridge.callsNamed({"showInterstitialAd"}).empty()) << "no manager yet: nothing to ask";
}

}  // namespace
