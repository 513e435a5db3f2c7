#pragma once
// What the two banner plug-ins have in common: the banner view they keep
// from the first show on, the type check of the ads information ("1" banner;
// "2" full screen and anything else refused), hiding, and the refused point
// calls, each refusal logged in debug mode only.
#include "engine/plugin/ProtocolAds.h"
#include "platform/ads/AdBox.h"

#include <string>

class BannerPlugin : public cocos2d::plugin::ProtocolAds
{
public:
    // network: its name in the debug logs and the prefix of its info keys ("Admob").
    explicit BannerPlugin(std::string network);
    ~BannerPlugin() override;

    void hideAds(cocos2d::plugin::TAdsInfo info) override;
    void queryPoints() override;
    void spendPoints(int points) override;
    std::string getPluginVersion() override { return "1.0.0"; }

    AdBox* getBannerView() const { return bannerView; }

protected:
    // The entry "<network>Type" is 1.
    bool isBannerType(const cocos2d::plugin::TAdsInfo& info) const;
    // An entry read as an integer, 0 when missing.
    int numberIn(const cocos2d::plugin::TAdsInfo& info, const std::string& suffix) const;
    void debugLog(const std::string& text) const;
    void logNotConfigured() const;
    // Keeps the view made at the first show; every show puts it up at the position.
    void putUp(AdBox* firstView, cocos2d::plugin::AdsPos pos);

    AdBox* bannerView = nullptr;

private:
    std::string network;
};
