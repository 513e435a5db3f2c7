#pragma once

#include "cocos2d.h"

// The game's own advertising: icon ads, the dialog ad, the interstitial flag,
// the icon strip, the house ad and the banner rotation. Made once at launch by
// the game state; the login reply fills it with the server's configuration.
// This holds what the launch and the return to the foreground use; the ads
// themselves come with their own work.
class AdvertisementManager : public cocos2d::Ref
{
public:
    AdvertisementManager();
    virtual ~AdvertisementManager();

    void setIconPosition(const cocos2d::Vec2& position);
    void setIconAdsVisible(bool visible);
    void setBannerAdsEnabled(bool enabled);
    void addMraidBanner(const char* mediaId, const char* frameNo, int weight);
    void setInterstitialEnabled(bool enabled);
    void setDialogAdsEnabled(bool enabled);
    void setHouseAdsEnabled(bool enabled);
    // The maker's icon strip (a platform web view): shown or hidden, and at the
    // bottom edge (0) or the top edge (any other value).
    void setWebViewIconVisible(bool visible);
    void setWebViewIconGravity(int gravity);
    // Called by the play scene every frame with itself as the parent of any
    // ad layer. The house, icon, dialog and banner ads it is to tick come with
    // the advertising work; until then there is nothing to tick.
    void update(cocos2d::Node* scene, float dt);
    bool isInterstitialEnabled() const { return interstitialEnabled; }

private:
    cocos2d::Vec2 iconAdsPosition;
    bool iconAdsVisible = false;
    bool interstitialEnabled = false;
    bool bannerAdsEnabled = false;
    bool dialogAdsEnabled = false;
    bool houseAdsEnabled = false;
};
