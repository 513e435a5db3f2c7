#pragma once
// The banner network's MRAID banner plug-in: a 320 x 50 banner, drawn 1.8
// times as large for size code 2 (tablets). On the desktop the view is an
// AdBox naming the media and spot.
#include "platform/ads/BannerPlugin.h"

#include <string>

class AdsMraid : public BannerPlugin
{
public:
    AdsMraid() : BannerPlugin("Mraid") {}

    void configDeveloperInfo(cocos2d::plugin::TAdsDeveloperInfo devInfo) override;
    void showAds(cocos2d::plugin::TAdsInfo info, cocos2d::plugin::AdsPos pos) override;
    std::string getSDKVersion() override { return "2012?"; }

    void showBanner(int sizeCode, cocos2d::plugin::AdsPos pos);

private:
    std::string strMediaID;
    std::string strFrameNo;
};
