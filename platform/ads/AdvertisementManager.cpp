#include "ads/AdvertisementManager.h"

#include "bridge/CommonFunction.h"

AdvertisementManager::AdvertisementManager()
{
    // The maker's icon strip, hidden until a scene asks for it.
    CommonFunction::getInstance()->createWebViewIcon();
}

AdvertisementManager::~AdvertisementManager() = default;

void AdvertisementManager::setIconPosition(const cocos2d::Vec2& position)
{
    iconAdsPosition = position;
}

void AdvertisementManager::setIconAdsVisible(bool visible)
{
    iconAdsVisible = visible;
}

void AdvertisementManager::setBannerAdsEnabled(bool enabled)
{
    bannerAdsEnabled = enabled;
}

void AdvertisementManager::addMraidBanner(const char*, const char*, int)
{
    // The banner rotation comes with the banner work; no place is kept yet.
}

void AdvertisementManager::setInterstitialEnabled(bool enabled)
{
    interstitialEnabled = enabled;
}

void AdvertisementManager::setDialogAdsEnabled(bool enabled)
{
    dialogAdsEnabled = enabled;
}

void AdvertisementManager::setHouseAdsEnabled(bool enabled)
{
    houseAdsEnabled = enabled;
}

void AdvertisementManager::setWebViewIconVisible(bool visible)
{
    if (visible)
        CommonFunction::getInstance()->showWebViewIcon();
    else
        CommonFunction::getInstance()->hideWebViewIcon();
}

void AdvertisementManager::setWebViewIconGravity(int gravity)
{
    CommonFunction::getInstance()->setWebViewIconGravity(gravity);
}

void AdvertisementManager::update(cocos2d::Node*, float) {}
