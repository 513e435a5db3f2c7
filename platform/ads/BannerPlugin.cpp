/*
 * Base for the banner plug-ins. It looks up entries in the ads information under keys that start
 * with the network name, and accepts only the banner type. It keeps one retained banner view,
 * taken from the first show, and places that same view through AdsWrapper on every later show.
 * Subclasses hand their newly made view to putUp, and the destructor detaches and releases it.
 */
#include "platform/ads/BannerPlugin.h"

#include "platform/ads/AdsWrapper.h"

#include "engine/cocos2d.h"

BannerPlugin::BannerPlugin(std::string network) : network(std::move(network)) {}

BannerPlugin::~BannerPlugin()
{
    // This undoes the retain taken in putUp; the view is detached first so it leaves the screen
    // before it is released.
    if (bannerView) {
        bannerView->removeFromParent();
        bannerView->release();
    }
}

int BannerPlugin::numberIn(const cocos2d::plugin::TAdsInfo& info, const std::string& suffix) const
{
    const auto found = info.find(network + suffix);
    // For network "Admob" and suffix "Type" the key is "AdmobType"; atoi turns text that is not a
    // number into 0, the same as a missing entry.
    return found == info.end() ? 0 : std::atoi(found->second.c_str());
}

void BannerPlugin::debugLog(const std::string& text) const
{
    if (isDebugMode())
        cocos2d::log("%s", text.c_str());
}

void BannerPlugin::logNotConfigured() const
{
    debugLog("configDeveloperInfo() not correctly invoked in " + network + "!");
}

bool BannerPlugin::isBannerType(const cocos2d::plugin::TAdsInfo& info) const
{
    const int type = numberIn(info, "Type");
    // Type 2 and any other value are both refused; only the debug message differs.
    if (type == 2)
        debugLog("Now not support full screen view in " + network);
    else if (type != 1)
        debugLog("The value of '" + network + "Type' is wrong (should be 1 or 2)");
    return type == 1;
}

void BannerPlugin::putUp(AdBox* firstView, cocos2d::plugin::AdsPos pos)
{
    // Only the first non-null view is kept; the retain keeps it alive while hideAds has it off the
    // screen between shows.
    if (!bannerView && firstView) {
        bannerView = firstView;
        bannerView->retain();
    }
    AdsWrapper::addAdView(bannerView, pos);
}

void BannerPlugin::hideAds(cocos2d::plugin::TAdsInfo info)
{
    // The view is only detached and stays retained, so the next putUp can show it again.
    if (isBannerType(info) && bannerView)
        bannerView->removeFromParent();
}

void BannerPlugin::queryPoints()
{
    debugLog(network + " not support query points!");
}

void BannerPlugin::spendPoints(int)
{
    debugLog(network + " not support spend points!");
}
