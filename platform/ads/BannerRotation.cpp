// The banner rotation: ten places, each with a plug-in, its ads information
// and a weight; every 30 seconds a weighted draw picks the place to show.
#include "platform/ads/AdvertisementManager.h"

#include "platform/ads/MyAdsListener.h"
#include "platform/bridge/CommonFunction.h"

#include "engine/base/SeededRandom.h"
#include "engine/plugin/PluginManager.h"

using cocos2d::plugin::ProtocolAds;
using cocos2d::plugin::TAdsDeveloperInfo;
using cocos2d::plugin::TAdsInfo;

namespace {

const float kBannerPeriod = 30;
// A single SeededRandom draw covers this many values; weight sums above it take a second draw in
// updateBannerAds.
const long long kOneDrawSpan = 1LL << 31;
// Only these three places are filled by the add methods here; the others stay empty.
enum BannerPlace { kAdmobPlace = 0, kAdmobMediationPlace = 1, kMraidPlace = 2 };

// "2" picks each network's tablet banner, "1" the phone one.
const char* bannerSizeCode()
{
    return CommonFunction::getInstance()->isIPad() ? "2" : "1";
}

TAdsInfo admobAdsInfo()
{
    return {{"AdmobType", "1"}, {"AdmobSizeEnum", bannerSizeCode()}};
}

// A negative weight takes no share of the draw.
int shareOf(int weight)
{
    return weight > 0 ? weight : 0;
}

}  // namespace

void AdvertisementManager::addAdmobBanner(const char* publisherId, int weight)
{
    // A null id is stored as an empty string, so the developer information never holds a null.
    addBanner(kAdmobPlace, "AdsAdmob", {{"AdmobID", publisherId ? publisherId : ""}}, admobAdsInfo(), weight);
}

void AdvertisementManager::addAdmobMediationBanner(const char* key, int weight)
{
    addBanner(kAdmobMediationPlace, "AdsAdmob", {{"AdmobID", key ? key : ""}}, admobAdsInfo(), weight);
}

void AdvertisementManager::addMraidBanner(const char* mediaId, const char* frameNo, int weight)
{
    addBanner(kMraidPlace, "AdsMraid",
              {{"MraidMediaID", mediaId ? mediaId : ""}, {"MraidFrameNo", frameNo ? frameNo : ""}},
              {{"MraidType", "1"}, {"MraidSizeEnum", bannerSizeCode()}}, weight);
}

void AdvertisementManager::addBanner(int place, const char* pluginName, const TAdsDeveloperInfo& developerInfo,
                                     const TAdsInfo& adsInfo, int weight)
{
    // Each place is filled once; a later add for the same place keeps the first plug-in,
    // information and weight.
    if (bannerPlugins[place])
        return;
    auto* plugin = dynamic_cast<ProtocolAds*>(cocos2d::plugin::PluginManager::getInstance()->loadPlugin(pluginName));
    if (!plugin) {
        cocos2d::log("Banner Ads: no plug-in %s; place %d stays empty", pluginName, place);
        return;
    }
    // The plug-in is configured and given the listener before it is stored, so it is ready before
    // updateBannerAds can pick its place.
    plugin->configDeveloperInfo(developerInfo);
    plugin->setAdsListener(adsListener);
    bannerAdsInfo[place] = adsInfo;
    bannerPlugins[place] = plugin;
    // A place with a negative weight still counts in hasBannerPlace and keeps the timer running,
    // but shareOf gives it no chance in the draw.
    bannerWeights[place] = weight;
}

void AdvertisementManager::setBannerAdsEnabled(bool enabled)
{
    // Repeating the current state does nothing, so the timer is not reset.
    if (enabled == bannerAdsEnabled)
        return;
    bannerAdsEnabled = enabled;
    if (enabled) {
        // A zero timer makes the next updateBannerAds draw at once.
        bannerTimer = 0;
        return;
    }
    // Disabling takes the banner on screen down and forgets it, so re-enabling starts with a fresh
    // draw.
    if (currentBanner >= 0)
        hideBanner(currentBanner);
    currentBanner = -1;
}

int AdvertisementManager::chooseBanner(const std::array<int, kPlaces>& weights,
                                       const std::array<bool, kPlaces>& configured, long long r)
{
    // Each configured place's share is subtracted from r in place order, and the first place that
    // takes r below zero wins. With weights {3, 0, 5}, r = 2 picks place 0, and r = 4 goes 1, 1,
    // -4 and picks place 2. A zero share can never win, and r at or above the total gives -1.
    for (int place = 0; place < kPlaces; ++place) {
        if (!configured[place])
            continue;
        r -= shareOf(weights[place]);
        if (r < 0)
            return place;
    }
    return -1;
}

bool AdvertisementManager::hasBannerPlace() const
{
    for (const ProtocolAds* plugin : bannerPlugins)
        if (plugin)
            return true;
    return false;
}

// Ten weights from the server, each up to 2^31 - 1: their sum needs more than an int.
long long AdvertisementManager::sumOfBannerWeights() const
{
    long long sum = 0;
    for (int place = 0; place < kPlaces; ++place)
        if (bannerPlugins[place])
            sum += shareOf(bannerWeights[place]);
    return sum;
}

void AdvertisementManager::updateBannerAds(float dt)
{
    if (!bannerAdsEnabled || !hasBannerPlace())
        return;
    // While the house ad's layer is visible, the timer stands still.
    if (houseAdsLayer && houseAdsLayer->isVisible())
        return;
    bannerTimer -= dt;
    if (bannerTimer > 0)
        return;
    // Adding the period instead of setting it keeps the average spacing at 30 seconds even when a
    // frame overshoots.
    bannerTimer += kBannerPeriod;
    const long long sum = sumOfBannerWeights();
    // If every weight is zero or negative no banner is shown, and the check repeats each period.
    if (sum <= 0)
        return;
    // One draw spans 2^31 values; a larger sum takes a second so every share can be drawn.
    long long draw = cocos2d::SeededRandom::next();
    // With a sum of 3,000,000,000 one draw tops out below 2^31, so the later places could never be
    // drawn; the 62-bit value modulo the sum reaches every share.
    if (sum > kOneDrawSpan)
        draw = draw << 31 | cocos2d::SeededRandom::next();
    std::array<bool, kPlaces> configured{};
    for (int place = 0; place < kPlaces; ++place)
        configured[place] = bannerPlugins[place] != nullptr;
    // draw % sum lies in [0, sum), and sum is taken over the same configured shares, so
    // chooseBanner returns a real place here.
    const int chosen = chooseBanner(bannerWeights, configured, draw % sum);
    cocos2d::log("Banner Ads Show: %d->%d", currentBanner, chosen);
    // The old banner is hidden even when the same place is drawn again, then shown afresh.
    if (currentBanner >= 0)
        hideBanner(currentBanner);
    currentBanner = chosen;
    showBanner(chosen);
}

void AdvertisementManager::showBanner(int place)
{
    if (bannerPlugins[place])
        bannerPlugins[place]->showAds(bannerAdsInfo[place], static_cast<cocos2d::plugin::AdsPos>(bannerPosition));
}

void AdvertisementManager::hideBanner(int place)
{
    if (bannerPlugins[place])
        bannerPlugins[place]->hideAds(bannerAdsInfo[place]);
}
