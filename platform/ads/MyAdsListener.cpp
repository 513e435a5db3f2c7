/*
 * Logs ads results and spends reward points at once through the plug-in that reported them; for
 * the banner plug-ins that spend only logs a refusal.
 */
#include "platform/ads/MyAdsListener.h"

#include "engine/cocos2d.h"

void MyAdsListener::onAdsResult(cocos2d::plugin::AdsResultCode code, const char* msg)
{
    // A null message is logged as empty.
    cocos2d::log("OnAdsResult, code : %d, msg : %s", static_cast<int>(code), msg ? msg : "");
}

void MyAdsListener::onPlayerGetPoints(cocos2d::plugin::ProtocolAds* plugin, int points)
{
    cocos2d::log("Player get points : %d", points);
    if (plugin)
        plugin->spendPoints(points);
}
