// The house ad: a full-screen picture of one of the maker's apps. Its picture
// is kept in the data folder and fetched again when the reply names another
// picture or link, or when the kept one is gone or no longer reads as a
// picture. Nothing in the game switches its display on.
#include "platform/ads/AdvertisementManager.h"

#include "platform/ads/PictureDownload.h"

#include "engine/base/UserDefault.h"

namespace {

const char kLinkKey[] = "HOUSE_ADS_LINK";
const char kImageLinkKey[] = "HOUSE_ADS_IMAGE_LINK";
const char kFreqKey[] = "HOUSE_ADS_FREQ";
const char kDownloadFlagKey[] = "HOUSE_ADS_DOWNLOAD_FLAG";
const char kPictureFile[] = "houseads.png";
const char kHouseAdsTag[] = "HOUSEADS";
const float kPictureWidth = 520;
const float kCloseGap = 5;

cocos2d::UserDefault* store()
{
    return cocos2d::UserDefault::getInstance();
}

}  // namespace

void AdvertisementManager::setHouseAdsEnabled(bool enabled)
{
    houseAdsEnabled = enabled;
}

void AdvertisementManager::setHouseAds(const char* imageUrl, const char* link, int minutes)
{
    const std::string image = imageUrl ? imageUrl : "";
    houseAdsFreq = minutes;
    houseAdsLink = link ? link : "";
    if (isHouseAdsCached(image, houseAdsLink)) {
        if (!houseAdsButton)
            createHouseAdsLayer();
        return;
    }
    if (!houseAdsDownloading) {
        requestPicture(image, kHouseAdsTag, httpresponse_selector(AdvertisementManager::onHouseAdsDownloaded));
        houseAdsDownloading = true;
    }
    store()->setStringForKey(kLinkKey, houseAdsLink);
    store()->setStringForKey(kImageLinkKey, image);
    store()->setIntegerForKey(kFreqKey, minutes);
    store()->setBoolForKey(kDownloadFlagKey, false);
    store()->flush();
}

bool AdvertisementManager::isHouseAdsCached(const std::string& imageUrl, const std::string& link) const
{
    return store()->getBoolForKey(kDownloadFlagKey, false) && store()->getStringForKey(kLinkKey, "") == link &&
           store()->getStringForKey(kImageLinkKey, "") == imageUrl && PictureDownload::keptPictureReads(kPictureFile);
}

void AdvertisementManager::onHouseAdsDownloaded(cocos2d::network::HttpClient*, cocos2d::network::HttpResponse* response)
{
    // A failed download leaves houseAdsDownloading set: no second try in this
    // run; the next launch tries again, since the flag is not set.
    if (!response || !PictureDownload::succeeded(response) || !PictureDownload::save(response, kPictureFile))
        return;
    store()->setBoolForKey(kDownloadFlagKey, true);
    store()->flush();
    houseAdsDownloading = false;
    createHouseAdsLayer();
    cocos2d::log("write house ads file success");
}

void AdvertisementManager::createHouseAdsLayer()
{
    const std::string path = PictureDownload::pathOf(kPictureFile);
    if (!cocos2d::FileUtils::getInstance()->isFileExist(path)) {
        cocos2d::log("file not exist,%s", path.c_str());
        return;
    }
    if (!houseAdsLayer) {
        houseAdsLayer = cocos2d::Menu::create();
        houseAdsLayer->setPosition(cocos2d::Vec2::ZERO);
        houseAdsLayer->retain();
    }
    houseAdsLayer->removeAllChildrenWithCleanup(true);
    const cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size visible = director->getVisibleSize();
    const cocos2d::Vec2 origin = director->getVisibleOrigin();

    auto* backdrop = cocos2d::MenuItemImage::create("Ads/none.png", "Ads/none.png");
    backdrop->setScale(visible.width / backdrop->getContentSize().width,
                       visible.height / backdrop->getContentSize().height);
    backdrop->setPosition(origin + cocos2d::Vec2(visible.width / 2, visible.height / 2));
    houseAdsLayer->addChild(backdrop);

    houseAdsButton = cocos2d::MenuItemImage::create(path, path);
    houseAdsButton->setScale(kPictureWidth / houseAdsButton->getContentSize().width);
    houseAdsButton->setPosition(origin + cocos2d::Vec2(visible.width / 2, visible.height / 2));
    houseAdsLayer->addChild(houseAdsButton);

    auto* close = cocos2d::MenuItemImage::create("Ads/btn_close_off.png", "Ads/btn_close_on.png",
                                                 CC_CALLBACK_1(AdvertisementManager::onHouseAdsClosed, this));
    const cocos2d::Rect picture = houseAdsButton->getBoundingBox();
    close->setPosition(cocos2d::Vec2(picture.getMaxX() + kCloseGap, picture.getMaxY() + kCloseGap));
    houseAdsLayer->addChild(close, 10);

    cocos2d::log("loading house ads:%s", path.c_str());
    houseAdsLayer->setVisible(false);
}

void AdvertisementManager::onHouseAdsClosed(cocos2d::Ref*)
{
    houseAdsLayer->setVisible(false);
}

void AdvertisementManager::updateHouseAds(cocos2d::Node*)
{
    // The house ad is never switched on in this game (every scene passes
    // false); its layer only waits, hidden, so the banners know it is not up.
}
