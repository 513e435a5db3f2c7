// The launch set-up of the game state, where it meets the platform layer, and
// the interstitial shown on the return to the foreground.
#include "game/state/GameData.h"

#include "game/support/GameLanguage.h"
#include "game/support/LocalizedString.h"
#include "game/support/ScreenMetrics.h"
#include "platform/ads/AdvertisementManager.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/gamecenter/GameCenterManager.h"
#include "platform/online/ApplicationLogin.h"
#include "platform/online/MakerServerAddress.h"

#include "engine/cocos2d.h"

namespace {

const char kMraidMediaId[] = "MEDIA-7cd2b3f6";
const char kInterstitialApiKey[] = "0db646d849f5f2482e94245b8ab57be785cc12d5";
const char kInterstitialSpotId[] = "804716";
const char kMovieRewardApplicationId[] = "7e2d19c4b8f05a3d6c71e9f2";
const char kPlatformIdentifier[] = "zephyrgap-desktop";

// One web-view ad frame: its path on the maker server and the width and height the frame is given.
struct AdFrame {
    const char* path;
    float width;
    float height;
};

// The loops in init index exactly three frames, so this table must keep three entries.
const AdFrame kAdFrames[] = {
    {"/ad/ios/zephyrgap/ad_floor.php", 560, 160},
    {"/ad/ios/zephyrgap/ad_status.php", 446, 160},
    {"/ad/ios/zephyrgap/ad_shop.php", 558, 150},
};

}  // namespace

// The order of steps matters. Screen metrics come first because createWebViewAds reads
// screenTopRight. The advertising manager must exist before the login is initialised with it. load
// runs before recalculate, since loading does not rebuild derived values.
void GameData::init()
{
    initScreenMetrics();

    CommonFunction::getInstance()->createWebView();
    CommonFunction::getInstance()->createGameShare();
    CommonFunction::getInstance()->setShareInfo("Title", "Desc", makerServerUrl("/").c_str(), "Icon@2x.png");
    CommonFunction::getInstance()->setPlatformIdentifier(kPlatformIdentifier);

    // The manager and the login are made with new here; the destructor releases them by reference
    // count, while gameCenter is deleted outright.
    advertisementManager = new AdvertisementManager();
    advertisementManager->setIconPosition(cocos2d::Vec2(100, 600));
    advertisementManager->setIconAdsVisible(true);
    advertisementManager->setBannerAdsEnabled(true);

    applicationLogin = new ApplicationLogin();
    applicationLogin->init(advertisementManager);
    applicationLogin->login();

    gameCenter = new GameCenterManager();

    // The MRAID banner is set up only for Japanese, and it starts hidden.
    if (isJapaneseLanguage()) {
        advertisementManager->addMraidBanner(kMraidMediaId, "1", 100);
        CommonFunction::getInstance()->createMraidBanner();
        CommonFunction::getInstance()->showMraidBanner(kMraidMediaId, "2", "bottom", 0);
        CommonFunction::getInstance()->setMraidBannerVisible(false);
    }

    CommonFunction::getInstance()->loadInterstitialAd(kInterstitialApiKey, kInterstitialSpotId);

    const std::string moreApps = cocos2d::StringUtils::format("http://%s", getLocalizedString("MOREAPP_URL_IOS", ""));
    CommonFunction::getInstance()->preloadUrl(moreApps.c_str());

    // Three frames anchored at the screen's top-right corner, one for each entry of kAdFrames.
    CommonFunction::getInstance()->createWebViewAds(3, false, screenTopRight.x, screenTopRight.y);
    for (int frame = 0; frame < 3; ++frame)
        CommonFunction::getInstance()->setWebViewAdsUrl(frame, makerServerUrl(kAdFrames[frame].path).c_str());
    for (int frame = 0; frame < 3; ++frame)
        CommonFunction::getInstance()->setWebViewAdsSize(frame, kAdFrames[frame].width, kAdFrames[frame].height);

    CommonFunction::getInstance()->createMovieReward(kMovieRewardApplicationId);

    load();
    recalculate();
    // Offline earnings start only once both the opening and the tutorial are finished.
    if (tuFinished && opFinished)
        calcOfflineCoins();
}

void GameData::showInterstitialAd()
{
    // The null check covers a call made before init has created the manager, and a rewarded video
    // in play blocks the interstitial.
    if (advertisementManager && advertisementManager->isInterstitialEnabled() && !moviePlaying)
        CommonFunction::getInstance()->showInterstitialAd();
}
