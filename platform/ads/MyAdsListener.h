#pragma once

#include "engine/plugin/ProtocolAds.h"

// Hears every banner plug-in: results go to the log, reward points are spent
// at once through the plug-in that gave them.
class MyAdsListener : public cocos2d::plugin::AdsListener
{
public:
    void onAdsResult(cocos2d::plugin::AdsResultCode code, const char* msg) override;
    void onPlayerGetPoints(cocos2d::plugin::ProtocolAds* plugin, int points) override;
};
