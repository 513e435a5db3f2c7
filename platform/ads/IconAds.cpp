// Icon ads: small pictures linking to other apps, one shown at a time, the
// next every 31 seconds, while icon ads are wanted.
#include "platform/ads/AdvertisementManager.h"

#include "platform/ads/PictureDownload.h"
#include "platform/bridge/CommonFunction.h"

namespace {

const float kIconPeriod = 31;
const float kIconWidth = 100;
const int kIconLayerZOrder = 10000;

// Each place has its own file; place 3 gives "iconads3.png".
std::string iconFileName(int place)
{
    return cocos2d::StringUtils::format("iconads%d.png", place);
}

}  // namespace

void AdvertisementManager::setIconPosition(const cocos2d::Vec2& position)
{
    iconAdsPosition = position;
}

void AdvertisementManager::setIconAd(int place, const char* imageUrl, const char* link)
{
    // Out-of-range places are ignored, and a place that already has a button is not fetched again.
    if (place < 0 || place >= kPlaces || iconAdsButtons[place])
        return;
    iconAdsLinks[place] = link ? link : "";
    // The place number travels as the request tag and is read back in onIconAdDownloaded.
    requestPicture(imageUrl ? imageUrl : "", std::to_string(place),
                   httpresponse_selector(AdvertisementManager::onIconAdDownloaded));
}

void AdvertisementManager::onIconAdDownloaded(cocos2d::network::HttpClient*, cocos2d::network::HttpResponse* response)
{
    if (!response || !PictureDownload::succeeded(response))
        return;
    // A tag that is not a number reads as place 0.
    const int place = std::atoi(response->getHttpRequest()->getTag());
    if (place < 0 || place >= kPlaces)
        return;
    if (PictureDownload::save(response, iconFileName(place)))
        createIconAd(place);
}

void AdvertisementManager::createIconAd(int place)
{
    // The layer is made once and retained, so it survives being taken off a scene by
    // setIconAdsVisible.
    if (!iconAdsLayer) {
        iconAdsLayer = cocos2d::Menu::create();
        iconAdsLayer->setPosition(cocos2d::Vec2::ZERO);
        iconAdsLayer->retain();
    }
    // A second download for the same place keeps the existing button.
    if (iconAdsButtons[place])
        return;
    const std::string file = PictureDownload::pathOf(iconFileName(place));
    auto* item = cocos2d::MenuItemImage::create(file, file, CC_CALLBACK_1(AdvertisementManager::onIconAdTouched, this));
    item->setPosition(iconAdsPosition);
    // The icon stays hidden until updateIconAds rotates to it.
    item->setVisible(false);
    item->setScale(kIconWidth / item->getContentSize().width);
    iconAdsLayer->addChild(item);
    iconAdsButtons[place] = item;
}

void AdvertisementManager::setIconAdsVisible(bool visible)
{
    iconAdsVisible = visible;
    if (currentIconAd >= 0 && iconAdsButtons[currentIconAd])
        iconAdsButtons[currentIconAd]->setVisible(visible);
    if (visible)
        return;
    // The layer leaves the scene; updateIconAds adds it back to whichever scene it is given.
    if (iconAdsLayer && iconAdsLayer->getParent())
        iconAdsLayer->removeFromParent();
    // The next icon comes a second after icons are allowed again.
    iconAdsTimer = 1;
}

void AdvertisementManager::updateIconAds(cocos2d::Node* scene, float dt)
{
    // Nothing runs until at least one icon has been made.
    if (!iconAdsVisible || !iconAdsLayer || !iconAdsLayer->getChildrenCount())
        return;
    iconAdsTimer -= dt;
    if (iconAdsTimer > 0)
        return;
    iconAdsTimer += kIconPeriod;
    if (!iconAdsLayer->getParent() && scene)
        scene->addChild(iconAdsLayer, kIconLayerZOrder);
    if (currentIconAd >= 0)
        iconAdsButtons[currentIconAd]->setVisible(false);
    // Icons rotate round-robin from the place after the current one. With buttons at 2 and 5 and
    // the current at 5, the loop steps 6 through 9, then 0 and 1, and shows 2. A single button
    // comes back to itself.
    for (int step = 0; step < kPlaces; ++step) {
        currentIconAd = (currentIconAd + 1) % kPlaces;
        if (iconAdsButtons[currentIconAd]) {
            iconAdsButtons[currentIconAd]->setVisible(true);
            // The position is reapplied each turn, so a later setIconPosition takes effect at the
            // next icon.
            iconAdsButtons[currentIconAd]->setPosition(iconAdsPosition);
            return;
        }
    }
}

void AdvertisementManager::onIconAdTouched(cocos2d::Ref* sender)
{
    for (int place = 0; place < kPlaces; ++place)
        if (iconAdsButtons[place] == sender)
            CommonFunction::getInstance()->openUrl(("http://" + iconAdsLinks[place]).c_str(), false);
}
