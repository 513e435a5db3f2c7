/*
 * The AdMob banner plug-in for the desktop. configDeveloperInfo stores the ad unit ID, and showAds
 * then handles banner-type requests only. The first request picks a size from the size code and a
 * picture by that size. It makes an AdBox captioned with the ID, puts it up through the base class
 * and answers the request at once: success, or the error the "admob-error" setting names. Later
 * requests pass no new box to putUp.
 */
#include "platform/ads/AdsAdmob.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/ScreenPoints.h"
#include "platform/desktop/SettingValues.h"

#include "engine/cocos2d.h"

namespace {

const char* pictureFor(const cocos2d::Size& size)
{
    // A height of 250 or more gets the rectangle and a width of 700 or more the leaderboard. For
    // example, a smart banner on a 768-wide pad, 768x90, gets the leaderboard.
    if (size.height >= 250)
        return "Ads/banner_admob_rectangle.png";
    return size.width >= 700 ? "Ads/banner_admob_leaderboard.png" : "Ads/banner_admob.png";
}

// AdMob's error code for a request that could not reach the network.
const int kAdmobNetworkError = 2;

// The reason AdMob gives for an error code.
std::string failureReason(int errorCode)
{
    switch (errorCode) {
    case 0: return "Invalid request";
    case 1: return "No ad to show";
    case kAdmobNetworkError: return "Network error";
    case 3: return "Server error";
    case 4: return "OS version too low";
    case 5: return "Request timed out";
    // Codes without a name read as, for example, "Error 7".
    default: return "Error " + std::to_string(errorCode);
    }
}

}  // namespace

std::optional<int> AdsAdmob::configuredError()
{
    // Unset or non-code text gives no error, so every request succeeds.
    return SettingValues::errorCode(PlatformConfig::getInstance().text("admob-error"));
}

cocos2d::Size AdsAdmob::bannerSize(int sizeCode, const cocos2d::Size& screen, bool isPad)
{
    switch (sizeCode) {
    // Unknown codes fall back to 320x50, and 5 and 6 both give 300x250. For example, code 3 on a
    // 375-wide phone gives 375x50.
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
    // Without a publisher ID nothing shows.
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
    // A request is answered only when a new box was made, so a repeated showAds reports nothing
    // more.
    if (made)
        answerRequest();
}

void AdsAdmob::answerRequest()
{
    // The desktop has no network to wait for: the answer is there at once.
    const std::optional<int> error = configuredError();
    if (!error) {
        cocos2d::log("Received ad");
        reportAdsResult(cocos2d::plugin::kAdsReceived, "Ads request received success!");
        return;
    }
    const std::string reason = failureReason(*error);
    cocos2d::log("Failed to receive ad with error: %s", reason.c_str());
    const std::string description = "Request Error: " + reason + ".";
    // Only the network code maps to kNetworkError. For example, code 3 is reported as
    // kUnknownError with "Request Error: Server error.".
    reportAdsResult(*error == kAdmobNetworkError ? cocos2d::plugin::kNetworkError : cocos2d::plugin::kUnknownError,
                    description.c_str());
}

void AdsAdmob::addTestDevice(const char* deviceId)
{
    // A null ID is kept as an empty string.
    testDeviceIDs.push_back(deviceId ? deviceId : "");
}
