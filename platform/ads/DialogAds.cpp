// The dialog ad: an alert inviting the player to install an app, at most once
// in each period, while the play scene allows it.
#include "platform/ads/AdvertisementManager.h"

#include "game/support/LocalizedString.h"
#include "platform/bridge/CommonFunction.h"

#include "engine/base/UserDefault.h"
#include "engine/network/AddressForLog.h"

namespace {

// This key stores the wall-clock seconds of the last dialog, so the period carries across
// launches.
const char kLastTimeKey[] = "DIALOG_ADS_LAST_TIME";

}  // namespace

void AdvertisementManager::setDialogAds(const char* link, const char* text, int minutes)
{
    dialogAdsLink = link ? link : "";
    dialogAdsText = text ? text : "";
    dialogAdsFreq = minutes;
    // Reloading the stored time makes a dialog shown in an earlier run count toward the period.
    dialogAdsLastTime = loadDialogAdsLastTime();
    cocos2d::log("Dialog Ads:%s,%s,%d", cocos2d::network::addressForLog(dialogAdsLink).c_str(), dialogAdsText.c_str(),
                 minutes);
}

void AdvertisementManager::setDialogAdsEnabled(bool enabled)
{
    // Only a switch from off to on rereads the stored time.
    if (enabled && !dialogAdsEnabled)
        dialogAdsLastTime = loadDialogAdsLastTime();
    dialogAdsEnabled = enabled;
}

int64_t AdvertisementManager::loadDialogAdsLastTime()
{
    return cocos2d::UserDefault::getInstance()->getIntegerForKey(kLastTimeKey, 0);
}

void AdvertisementManager::updateDialogAds()
{
    // A period below one minute turns the dialog off.
    if (!dialogAdsEnabled || dialogAdsFreq < 1)
        return;
    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    // With a 10-minute period and a last time of 1000, the dialog does not show at 1500 (500 <
    // 600) but does at 1600. The cast to 64 bits keeps minutes × 60 from overflowing an int.
    if (now - dialogAdsLastTime < static_cast<int64_t>(dialogAdsFreq) * 60)
        return;
    CommonFunction::getInstance()->showDialogAds(getLocalizedString("NOTICE_TEXT", ""), dialogAdsText.c_str(),
                                                 getLocalizedString("CANCEL_TEXT", ""),
                                                 getLocalizedString("INSTALL_TEXT", ""), dialogAdsLink.c_str());
    dialogAdsLastTime = now;
    cocos2d::UserDefault::getInstance()->setIntegerForKey(kLastTimeKey, static_cast<int>(now));
    // Flushing writes the time at once, so it survives the app being killed.
    cocos2d::UserDefault::getInstance()->flush();
}
