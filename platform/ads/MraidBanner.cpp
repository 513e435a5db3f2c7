#include "platform/ads/MraidBanner.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/ScreenPoints.h"

#include <memory>

namespace {

std::unique_ptr<MraidBanner> instance;

// Below the overlay's alerts and cards, with the other banners.
const int kBannerZOrder = -10;
// On a tablet the banner is drawn twice as large, its frame kept clear of
// the edge by the half it grows.
const float kTabletScale = 2;
const float kTabletMargin = 125;
const float kPhoneDesignWidth = 640;
const float kTabletDesignHeight = 960;

}  // namespace

cocos2d::Rect MraidPlacement::drawn() const
{
    const float width = frame.size.width * scale;
    const float height = frame.size.height * scale;
    return cocos2d::Rect(frame.getMidX() - width / 2, frame.getMidY() - height / 2, width, height);
}

MraidBanner* MraidBanner::getInstance()
{
    return instance.get();
}

MraidBanner* MraidBanner::create()
{
    instance.reset(new MraidBanner());
    return instance.get();
}

void MraidBanner::destroyInstance()
{
    instance.reset();
}

MraidBanner::~MraidBanner()
{
    if (MyUIView) {
        MyUIView->removeFromParent();
        MyUIView->release();
    }
}

MraidPlacement MraidBanner::placement(const cocos2d::Size& screen, bool isPad, const std::string& gravity, int offsetY)
{
    const float a = isPad ? screen.height / kTabletDesignHeight : screen.width / kPhoneDesignWidth;
    const float x = (screen.width - kWidth) / 2;
    float y = 0;
    if (gravity == "top")
        y = offsetY * a + (isPad ? kTabletMargin : 0);
    else if (isPad)
        y = screen.height - offsetY * a - kHeight - kTabletMargin;
    else
        y = screen.height - kHeight - offsetY / a;
    return {cocos2d::Rect(x, y, kWidth, kHeight), isPad ? kTabletScale : 1.0f};
}

void MraidBanner::showAds(const std::string& mediaId, const std::string& frameNo, const std::string& gravity,
                          int offsetY)
{
    strMediaID = mediaId;
    strFrameNo = frameNo;
    removeAds();
    const MraidPlacement place =
        placement(ScreenPoints::screenSize(), CommonFunction::getInstance()->isIPad(), gravity, offsetY);
    const std::string caption = mediaId + " / spot " + std::to_string(std::atoi(frameNo.c_str()));
    AdBox* view = AdBox::create("Ads/mraid_rectangle.png", caption, place.frame.size, place.scale);
    view->placeAtPoints(place.drawn());
    // A tap on the network's banner leaves the application for the
    // advertiser, which the network reports; the stand-in network has no
    // advertiser's page to open, and the report is answered with a log line.
    view->takeTaps([] { cocos2d::log("MraidBanner: a tap on the banner leaves the application"); });
    OverlayLayer::getInstance()->addChild(view, kBannerZOrder);
    if (MyUIView)
        MyUIView->release();
    MyUIView = view;
    MyUIView->retain();
    if (debug)
        cocos2d::log("MraidBanner: %s spot %s", mediaId.c_str(), frameNo.c_str());
}

void MraidBanner::removeAds()
{
    if (!MyUIView)
        return;
    MyUIView->removeFromParent();
    MyUIView->setVisible(false);
}

void MraidBanner::show(bool visible)
{
    if (MyUIView)
        MyUIView->setVisible(visible);
}
