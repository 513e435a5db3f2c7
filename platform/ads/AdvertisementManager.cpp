/*
 * Sets up the game's advertising and drives it each frame. The constructor registers the banner
 * plug-ins and creates the hidden icon strip. update runs house, icon, dialog and banner ads in
 * that order, with the scene as parent. Picture downloads go through the engine's HTTP client,
 * tagged and answered by a member callback, and the destructor tears down both menu layers.
 */
#include "platform/ads/AdvertisementManager.h"

#include "platform/ads/BannerPlugins.h"
#include "platform/ads/MyAdsListener.h"
#include "platform/ads/PictureDownload.h"
#include "platform/bridge/CommonFunction.h"

namespace {

// One listener for every banner plug-in, for the life of the process: the
// plug-ins outlive any one manager.
MyAdsListener sharedAdsListener;

void dropLayer(cocos2d::Menu*& layer)
{
    // A null layer is skipped, and the pointer is nulled afterwards, so a second call does
    // nothing.
    if (!layer)
        return;
    layer->removeAllChildrenWithCleanup(true);
    layer->removeFromParentAndCleanup(true);
    layer->release();
    layer = nullptr;
}

}  // namespace

AdvertisementManager::AdvertisementManager() : adsListener(&sharedAdsListener)
{
    registerBannerPlugins();
    // The maker's icon strip, hidden until a scene asks for it.
    CommonFunction::getInstance()->createWebViewIcon();
}

AdvertisementManager::~AdvertisementManager()
{
    dropLayer(houseAdsLayer);
    dropLayer(iconAdsLayer);
}

void AdvertisementManager::update(cocos2d::Node* scene, float dt)
{
    updateHouseAds(scene);
    updateIconAds(scene, dt);
    updateDialogAds();
    updateBannerAds(dt);
}

std::string AdvertisementManager::pictureAddress(const std::string& imageUrl)
{
    // "a/b" becomes "a/b-hd.png", while "a.png?v" stays as it is because ".png" appears in it.
    return imageUrl.find(".png") == std::string::npos ? imageUrl + "-hd.png" : imageUrl;
}

void AdvertisementManager::requestPicture(const std::string& imageUrl, const std::string& tag,
                                          cocos2d::network::SEL_HttpResponse done)
{
    auto* request = new cocos2d::network::HttpRequest();
    request->setRequestType(cocos2d::network::HttpRequest::Type::GET);
    request->setUrl(pictureAddress(imageUrl).c_str());
    request->setTag(tag.c_str());
    request->setResponseCallback(this, done);
    cocos2d::network::HttpClient::getInstance()->send(request);
    // send holds its own reference, so this drops only the one from new.
    request->release();
}

void AdvertisementManager::setInterstitialEnabled(bool enabled)
{
    interstitialEnabled = enabled;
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
