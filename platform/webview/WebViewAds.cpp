/*
 * Keeps one ad page frame on the game's overlay layer and ties whether it shows to page loading.
 * The constructor stores the reference design size, the real screen size and whether the device
 * model contains "iPad" in _metrics, then adds a hidden, retained WebPageView. setUrl hides the
 * frame and starts a load. onLoaded puts the page in and then, through applyVisibility, applies
 * the last show or hide call. setPosition places the frame using the size from the latest setSize.
 */
#include "platform/webview/WebViewAds.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/SystemLog.h"
#include "platform/webview/FrameScreen.h"
#include "platform/webview/WebPageView.h"

WebViewAds::WebViewAds(float refScreenWidth, float refScreenHeight, bool debugMode, int zOrder)
{
    const cocos2d::Size screen = FrameScreen::screenSize();
    const bool isIPad = CommonFunction::getInstance()->getDeviceModel().find("iPad") != std::string::npos;
    _metrics = FrameMetrics{refScreenWidth, refScreenHeight, screen.width, screen.height, isIPad};
    _view = WebPageView::create(debugMode);
    // Retained here and released in the destructor, so the view lives as long as this object.
    _view->retain();
    _view->setVisible(false);
    OverlayLayer::getInstance()->addChild(_view, zOrder);
}

WebViewAds::~WebViewAds()
{
    _view->removeFromParent();
    _view->release();
}

void WebViewAds::setUrl(const std::string& url)
{
    myIsLoadingUrl = true;
    // Hidden at once, so the old page is not shown while the new one loads.
    _view->setVisible(false);
    _loader.load(url, [this](bool ok, const WebPage& page, SDL_Surface* picture) { onLoaded(ok, page, picture); });
}

void WebViewAds::onLoaded(bool ok, const WebPage& page, SDL_Surface* picture)
{
    // A page that never arrives keeps the frame loading, so it stays hidden.
    if (!ok) {
        systemLog("webview", "an ad page did not load; its frame stays hidden");
        return;
    }
    _view->setPage(page, picture);
    // Loading is cleared only on success, so a failed load keeps applyVisibility from ever showing
    // the frame.
    myIsLoadingUrl = false;
    applyVisibility();
}

void WebViewAds::setSize(float width, float height)
{
    myAdsWidth = width;
    myAdsHeight = height;
}

void WebViewAds::setPosition(float x, float y)
{
    _view->setFrameRect(FrameScreen::toDesign(placeFrame(_metrics, x, y, myAdsWidth, myAdsHeight)));
}

void WebViewAds::show()
{
    myIsVisible = true;
    applyVisibility();
}

void WebViewAds::hide()
{
    myIsVisible = false;
    applyVisibility();
}

void WebViewAds::applyVisibility()
{
    // While a load is pending, show and hide only record myIsVisible, and onLoaded applies it
    // later.
    if (!myIsLoadingUrl)
        _view->setVisible(myIsVisible);
}

bool WebViewAds::isShown() const
{
    return _view->isVisible();
}
