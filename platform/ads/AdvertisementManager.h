#pragma once

#include "engine/cocos2d.h"
#include "engine/network/HttpClient.h"
#include "engine/plugin/ProtocolAds.h"

#include <array>
#include <map>
#include <string>

class MyAdsListener;

// The game's own advertising: icon ads, the dialog ad, the interstitial flag,
// the icon strip, the house ad and the banner rotation. Made once at launch by
// the game state; the login reply fills it with the server's configuration;
// the scenes switch its parts on and off and the play scene ticks it.
class AdvertisementManager : public cocos2d::Ref
{
public:
    static constexpr int kPlaces = 10;

    AdvertisementManager();
    virtual ~AdvertisementManager();

    // Every frame, with the running scene as the parent of any ad layer.
    void update(cocos2d::Node* scene, float dt);

    // What the login reply hands over (virtual so that a test can record it).
    virtual void setIconAd(int place, const char* imageUrl, const char* link);
    virtual void setDialogAds(const char* link, const char* text, int minutes);
    virtual void setInterstitialEnabled(bool enabled);
    virtual void setHouseAds(const char* imageUrl, const char* link, int minutes);
    virtual void addAdmobBanner(const char* publisherId, int weight);
    virtual void addAdmobMediationBanner(const char* key, int weight);

    void addMraidBanner(const char* mediaId, const char* frameNo, int weight);
    void setBannerAdsEnabled(bool enabled);
    void setIconPosition(const cocos2d::Vec2& position);
    void setIconAdsVisible(bool visible);
    void setDialogAdsEnabled(bool enabled);
    void setHouseAdsEnabled(bool enabled);
    // The maker's icon strip (a platform web view): shown or hidden, and at the
    // bottom edge (0) or the top edge (any other value).
    void setWebViewIconVisible(bool visible);
    void setWebViewIconGravity(int gravity);

    bool isInterstitialEnabled() const { return interstitialEnabled; }
    int getCurrentBanner() const { return currentBanner; }
    int getCurrentIconAd() const { return currentIconAd; }
    cocos2d::Menu* getIconAdsLayer() const { return iconAdsLayer; }
    cocos2d::Menu* getHouseAdsLayer() const { return houseAdsLayer; }

    // The place a draw r (0 <= r < the sum of the weights) chooses among the
    // places with a plug-in; -1 when none. Negative weights count as 0.
    static int chooseBanner(const std::array<int, kPlaces>& weights, const std::array<bool, kPlaces>& configured,
                            long long r);
    // The address asked for a picture: as given when it holds ".png" anywhere,
    // else with "-hd.png" appended.
    static std::string pictureAddress(const std::string& imageUrl);

private:
    void updateHouseAds(cocos2d::Node* scene);
    void updateIconAds(cocos2d::Node* scene, float dt);
    void updateDialogAds();
    static int64_t loadDialogAdsLastTime();
    void updateBannerAds(float dt);

    void requestPicture(const std::string& imageUrl, const std::string& tag, cocos2d::network::SEL_HttpResponse done);
    bool isHouseAdsCached(const std::string& imageUrl, const std::string& link) const;
    void createHouseAdsLayer();
    void createIconAd(int place);
    void onHouseAdsDownloaded(cocos2d::network::HttpClient* client, cocos2d::network::HttpResponse* response);
    void onIconAdDownloaded(cocos2d::network::HttpClient* client, cocos2d::network::HttpResponse* response);
    void onIconAdTouched(cocos2d::Ref* sender);
    void onHouseAdsClosed(cocos2d::Ref* sender);

    void addBanner(int place, const char* pluginName, const cocos2d::plugin::TAdsDeveloperInfo& developerInfo,
                   const cocos2d::plugin::TAdsInfo& adsInfo, int weight);
    bool hasBannerPlace() const;
    long long sumOfBannerWeights() const;
    void showBanner(int place);
    void hideBanner(int place);

    cocos2d::Menu* houseAdsLayer = nullptr;
    cocos2d::MenuItemImage* houseAdsButton = nullptr;
    std::string houseAdsLink;
    int houseAdsFreq = 60;
    bool houseAdsEnabled = false;
    bool houseAdsDownloading = false;

    cocos2d::Menu* iconAdsLayer = nullptr;
    std::array<cocos2d::MenuItemImage*, kPlaces> iconAdsButtons{};
    std::array<std::string, kPlaces> iconAdsLinks;
    cocos2d::Vec2 iconAdsPosition;
    int currentIconAd = -1;
    float iconAdsTimer = 0;
    bool iconAdsVisible = false;

    std::string dialogAdsLink;
    std::string dialogAdsText;
    int dialogAdsFreq = 0;
    bool dialogAdsEnabled = false;
    int64_t dialogAdsLastTime = 0;
    bool interstitialEnabled = false;

    int bannerPosition = cocos2d::plugin::kPosBottom;
    MyAdsListener* adsListener = nullptr;
    std::array<cocos2d::plugin::ProtocolAds*, kPlaces> bannerPlugins{};
    std::array<cocos2d::plugin::TAdsInfo, kPlaces> bannerAdsInfo;
    std::array<int, kPlaces> bannerWeights{};
    int currentBanner = -1;
    bool bannerAdsEnabled = false;
    float bannerTimer = 0;
};
