#pragma once

#include "engine/cocos2d.h"
#include "engine/json/JsonNode.h"
#include "engine/network/HttpClient.h"

class AdvertisementManager;

// The launch's login to the maker's server: one POST whose JSON reply gives
// the device identifier and configures the advertising manager. Nothing in
// the game waits for it; without a reply the game runs on the defaults.
class ApplicationLogin : public cocos2d::Ref
{
public:
    // The largest reply taken; the real one is a few hundred bytes.
    static constexpr std::size_t kMaxReplyBytes = 64 * 1024;

    void init(AdvertisementManager* manager);
    // Sends the request unless one is on its way.
    void login();
    void onHttpRequestCompleted(cocos2d::network::HttpClient* client, cocos2d::network::HttpResponse* response);

    // Offer one candidate to the manager; false when it has no URL scheme or
    // its app is installed already.
    bool setHouseAd(const cocos2d::JsonNode& ad);
    bool setDialogAd(const cocos2d::JsonNode& ad);

    bool isRequesting() const { return requesting; }
    bool isLoaded() const { return loaded; }

private:
    bool isReplyUsable(cocos2d::network::HttpResponse* response, cocos2d::JsonNode& reply) const;
    void applyReply(const cocos2d::JsonNode& reply);
    void applyHouseAds(const cocos2d::JsonNode& reply);
    void applyIconAds(const cocos2d::JsonNode& icons);
    void applyDialogAds(const cocos2d::JsonNode& reply);
    void applyBanners(const cocos2d::JsonNode& banners);

    AdvertisementManager* advertisementManager = nullptr;
    bool requesting = false;
    bool loaded = false;
};
