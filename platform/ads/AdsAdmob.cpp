#include "platform/ads/AdsAdmob.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/ScreenPoints.h"

#include "engine/cocos2d.h"

namespace {

const char* pictureFor(const cocos2d::Size& size)
{
    if (size.height >= 250)
        return "Ads/banner_admob_rectangle.png";
    return size.width >= 700 ? "Ads/banner_admob_leaderboard.png" : "Ads/banner_admob.png";
}

} // namespace

cocos2d::Size AdsAdmob::bannerSize(int sizeCode, const cocos2d::Size& screen, bool isPad)
{
    switch (sizeCode) {
    case 2: return cocos2d::Size(728, 90);
    // Smart banners span the screen's width.
    case 3: return cocos2d::Size(screen.width, isPad ? 90 : 50);
    case 4: return cocos2d::Size(screen.width, isPad ? 90 : 32);
    case 5:
    case 6: return cocos2d::Size(300, 250);
    default: return cocos2d::Size(320, 50);
    }
}

void AdsAdmob::configDeveloperInfo(cocos2d::plugin::TAdsDeveloperInfo devInfo)
{
    strPublishID = devInfo["AdmobID"];
}

void AdsAdmob::showAds(cocos2d::plugin::TAdsInfo info, cocos2d::plugin::AdsPos pos)
{
    if (strPublishID.empty())
        logNotConfigured();
    else if (isBannerType(info))
        showBanner(numberIn(info, "SizeEnum"), pos);
}

void AdsAdmob::showBanner(int sizeCode, cocos2d::plugin::AdsPos pos)
{
    AdBox* made = nullptr;
    if (!bannerView) {
        // The first size code decides the banner for good.
        const cocos2d::Size size =
            bannerSize(sizeCode, ScreenPoints::screenSize(), CommonFunction::getInstance()->isIPad());
        made = AdBox::create(pictureFor(size), strPublishID, size);
    }
    putUp(made, pos);
    if (made) {
        // The desktop has no network to wait for: the ad is there at once.
        cocos2d::log("Received ad");
        reportAdsResult(cocos2d::plugin::kAdsReceived, "Ads request received success!");
    }
}

void AdsAdmob::addTestDevice(const char* deviceId)
{
    testDeviceIDs.push_back(deviceId ? deviceId : "");
}
