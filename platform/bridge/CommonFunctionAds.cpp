// Advertising operations of the bridge on the desktop: the dialog ad as an
// alert over the game, the interstitial as a full-screen card, and the
// 300 x 250 MRAID banner as a box above the game.
#include "platform/bridge/CommonFunction.h"

#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MraidBanner.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"

namespace {

const int kInstallButton = 1;

std::string textOf(const char* text)
{
    return text ? text : "";
}

}  // namespace

void CommonFunction::showDialogAds(const char*, const char* text, const char* cancelTitle, const char* installTitle,
                                   const char* link)
{
    dialogAdsLink = textOf(link);
    // The alert's listener keeps its own copy of the link: the one it was shown with.
    const std::string address = "http://" + dialogAdsLink;
    OverlayLayer::getInstance()->showAlert(textOf(text), "", {textOf(cancelTitle), textOf(installTitle)},
                                           [address](int button) {
                                               if (button == kInstallButton)
                                                   SystemBrowser::open(address);
                                           });
}

void CommonFunction::loadInterstitialAd(const char* apiKey, const char* spotId)
{
    // The network's key is a setting, so it can be changed without a new build;
    // the key the game passes is its default.
    const std::string key = PlatformConfig::getInstance().text("interstitial-api-key", textOf(apiKey));
    InterstitialAd::getInstance().load(key, textOf(spotId));
}

void CommonFunction::showInterstitialAd()
{
    InterstitialAd::getInstance().show();
}

void CommonFunction::createMraidBanner()
{
    MraidBanner::create();
}

void CommonFunction::showMraidBanner(const char* mediaId, const char* frameNo, const char* gravity, int offsetY)
{
    if (MraidBanner* banner = MraidBanner::getInstance())
        banner->showAds(textOf(mediaId), textOf(frameNo), textOf(gravity), offsetY);
}

void CommonFunction::removeMraidBanner()
{
    if (MraidBanner* banner = MraidBanner::getInstance())
        banner->removeAds();
}

void CommonFunction::setMraidBannerVisible(bool visible)
{
    if (MraidBanner* banner = MraidBanner::getInstance())
        banner->show(visible);
}
