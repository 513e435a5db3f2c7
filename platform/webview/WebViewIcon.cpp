/*
 * Shows the house-ad icon page in a full-width strip on the overlay layer. The constructor adds a
 * hidden, retained WebPageView and places it at gravity 0. It then asks whenWebAddressesReady to
 * load the page built from the bundle identifier and the language. That request holds only a weak
 * pointer to _self, so a strip destroyed before it runs is skipped. show and hide set the view's
 * visibility directly, whether or not a page has loaded.
 */
#include "platform/webview/WebViewIcon.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemLog.h"
#include "platform/webview/FrameScreen.h"
#include "platform/webview/WebAddress.h"
#include "platform/webview/WebAddressesReady.h"
#include "platform/webview/WebPageView.h"

namespace {

// Above the ad frames, below the browser and the alerts.
const int kStripZOrder = -10;

}  // namespace

WebViewIcon::WebViewIcon()
{
    _view = WebPageView::create(false);
    _view->retain();
    _view->setVisible(false);
    OverlayLayer::getInstance()->addChild(_view, kStripZOrder);
    setGravity(0);
    // Its address is made once the first frame is over, if the strip is still there.
    CommonFunction* bridge = CommonFunction::getInstance();
    const std::string language = iconLanguage(bridge->getPreferredLanguage());
    const std::string bundle = bridge->getBundleIdentifier();
    // The weak copy expires when the destructor frees _self, so lock() then returns empty and no
    // load is made for a strip that is gone.
    std::weak_ptr<WebViewIcon*> strip = _self;
    whenWebAddressesReady([strip, bundle, language] {
        if (std::shared_ptr<WebViewIcon*> alive = strip.lock())
            (*alive)->loadPage(pageAddress(bundle, language));
    });
}

void WebViewIcon::loadPage(const std::string& address)
{
    // An empty address starts no load, and the strip then stays blank.
    if (address.empty())
        return;
    WebPageView* view = _view;
    _loader.load(address, [view](bool ok, const WebPage& page, SDL_Surface* picture) {
        if (ok)
            view->setPage(page, picture);
        else
            systemLog("webview", "the icon page did not load; the strip stays empty");
    });
}

WebViewIcon::~WebViewIcon()
{
    _view->removeFromParent();
    _view->release();
}

float WebViewIcon::stripHeight(float screenWidthInPoints)
{
    // A screen 768 points wide gets 120; one 767 points wide gets 50.
    return screenWidthInPoints >= 768 ? 120 : 50;
}

std::string WebViewIcon::iconLanguage(const std::string& preferredLanguage)
{
    // Matches "ja" anywhere in the string: "ja-JP" gives "ja", while "en-US" stays "en-US".
    return preferredLanguage.find("ja") != std::string::npos ? "ja" : preferredLanguage;
}

std::string WebViewIcon::pageAddress(const std::string& bundleIdentifier, const std::string& language)
{
    return PlatformConfig::getInstance().serverUrl(
        "/ad/ios/house_top/?pn=" + WebAddress::escapeQueryValue(bundleIdentifier) +
        "&l=" + WebAddress::escapeQueryValue(language));
}

void WebViewIcon::setGravity(int gravity)
{
    const cocos2d::Size screen = FrameScreen::screenSize();
    const float height = stripHeight(screen.width);
    // On a 375 by 667 screen the strip is 50 high. Gravity 0 gives top 617 and a middle at 642;
    // any other gravity gives top 0 and a middle at 25.
    const float top = gravity == 0 ? screen.height - height : 0;
    // Passes the strip's middle point, full screen width and height, converted to design units.
    _view->setFrameRect(FrameScreen::toDesign(ScreenRect{screen.width / 2, top + height / 2, screen.width, height}));
}

void WebViewIcon::show()
{
    _view->setVisible(true);
}

void WebViewIcon::hide()
{
    _view->setVisible(false);
}

bool WebViewIcon::isShown() const
{
    return _view->isVisible();
}
