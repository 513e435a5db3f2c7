#pragma once
// The AdMob banner plug-in. On the desktop the network's banner view is an
// AdBox naming the ad unit; its ad "arrives" as soon as it is requested, or
// the request fails at once with the AdMob error code the "admob-error"
// setting names (2, a network error, is reported as code 5, any other as 6).
#include "platform/ads/BannerPlugin.h"

#include <optional>
#include <string>
#include <vector>

class AdsAdmob : public BannerPlugin
{
public:
    AdsAdmob() : BannerPlugin("Admob") {}

    void configDeveloperInfo(cocos2d::plugin::TAdsDeveloperInfo devInfo) override;
    void showAds(cocos2d::plugin::TAdsInfo info, cocos2d::plugin::AdsPos pos) override;
    std::string getSDKVersion() override { return "6.9.2"; }

    void showBanner(int sizeCode, cocos2d::plugin::AdsPos pos);
    void addTestDevice(const char* deviceId);

    // The banner size of a size code, in points, on a screen of that size.
    static cocos2d::Size bannerSize(int sizeCode, const cocos2d::Size& screen, bool isPad);
    // The AdMob error code every request fails with; none when unset or not a code.
    static std::optional<int> configuredError();

private:
    // The network's answer to the banner's one request, handed to the listener.
    void answerRequest();

    std::string strPublishID;
    std::vector<std::string> testDeviceIDs;
};
