/*
 * The MRAID banner plug-in: it needs both the media ID and the frame number, and on the first
 * banner request makes one AdBox captioned with both and hands it to putUp.
 */
#include "platform/ads/AdsMraid.h"

namespace {

const float kTabletScale = 1.8f;

}  // namespace

void AdsMraid::configDeveloperInfo(cocos2d::plugin::TAdsDeveloperInfo devInfo)
{
    strMediaID = devInfo["MraidMediaID"];
    strFrameNo = devInfo["MraidFrameNo"];
}

void AdsMraid::showAds(cocos2d::plugin::TAdsInfo info, cocos2d::plugin::AdsPos pos)
{
    if (strMediaID.empty() || strFrameNo.empty())
        logNotConfigured();
    else if (isBannerType(info))
        showBanner(numberIn(info, "SizeEnum"), pos);
}

void AdsMraid::showBanner(int sizeCode, cocos2d::plugin::AdsPos pos)
{
    AdBox* made = nullptr;
    if (!bannerView) {
        // atoi turns "007" into 7 and non-numeric text into 0.
        const std::string caption = strMediaID + " / spot " + std::to_string(std::atoi(strFrameNo.c_str()));
        made =
            AdBox::create("Ads/banner_mraid.png", caption, cocos2d::Size(320, 50), sizeCode == 2 ? kTabletScale : 1.0f);
    }
    putUp(made, pos);
}
