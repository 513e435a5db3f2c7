/*
 * Runs the in-app browser: navigate checks each address against the inside domains, keeps a
 * back/forward history, and serves a cached page or starts a load, and onLoaded caches the result
 * and shows it if it is still current. The overlay layer is made only when first shown, and takes
 * the cached page and busy state then.
 */
#include "platform/webview/WebView.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SystemBrowser.h"
#include "platform/desktop/SystemLog.h"
#include "platform/webview/WebAddress.h"
#include "platform/webview/WebViewLayer.h"

#include "engine/network/AddressForLog.h"

namespace {

// Above the ad frames and the icon strip, below the alerts.
const int kBrowserZOrder = -5;

}  // namespace

WebView::WebView(std::vector<std::string> insideDomains) : _insideDomains(std::move(insideDomains)) {}

WebView::WebView(std::function<std::vector<std::string>()> insideDomains) : _makeInsideDomains(std::move(insideDomains))
{}

const std::vector<std::string>& WebView::insideDomains()
{
    // The domain function runs once, on the first check, then is cleared so its result is reused.
    if (_makeInsideDomains) {
        _insideDomains = _makeInsideDomains();
        _makeInsideDomains = nullptr;
    }
    return _insideDomains;
}

WebView::~WebView()
{
    if (_layer == nullptr)
        return;
    // The retain taken in shownLayer keeps the layer alive until here.
    _layer->removeFromParent();
    _layer->release();
}

// The layer is built when the browser first shows: most runs never open it,
// and building it at launch held up the first frame.
WebViewLayer* WebView::shownLayer()
{
    if (_layer != nullptr)
        return _layer;
    WebViewLayer::Actions actions;
    actions.close = [this] { hide(); };
    actions.back = [this] { goBack(); };
    actions.forward = [this] { goForward(); };
    actions.follow = [this](const std::string& address) { follow(address); };
    _layer = WebViewLayer::create(std::move(actions));
    _layer->retain();
    OverlayLayer::getInstance()->addChild(_layer, kBrowserZOrder);
    // A page loaded while no layer existed is shown now, as is the busy state.
    if (_cache.count(_shownAddress))
        _layer->showPage(_cache[_shownAddress]);
    _layer->setBusy(_busy);
    return _layer;
}

std::vector<std::string> WebView::configuredDomains()
{
    const PlatformConfig& config = PlatformConfig::getInstance();
    const std::string server = config.serverHost();
    // The maker's server is part of its site, wherever it runs.
    const std::string serverDomain = server.empty() ? "" : WebAddress::hostOf("http://" + server);
    return {config.text("web-domain", "zephyrgap.example"), serverDomain, config.text("social-domain", "facebook.com")};
}

void WebView::preloadUrl(const std::string& url)
{
    navigate(url, true);
    systemLog("webview", "preladed url %s", cocos2d::network::addressForLog(_address).c_str());
}

void WebView::showPreloadedUrl()
{
    shownLayer()->setVisible(true);
    myIsShowing = true;
}

void WebView::loadWeb(const std::string& url)
{
    shownLayer()->setVisible(true);
    navigate(url, true);
    myIsShowing = true;
}

void WebView::hide()
{
    if (_layer != nullptr)
        _layer->setVisible(false);
    myIsShowing = false;
}

void WebView::follow(const std::string& address)
{
    navigate(address, true);
}

void WebView::goBack()
{
    // At the oldest entry Back does nothing; Forward likewise at the newest.
    if (_historyIndex == 0)
        return;
    --_historyIndex;
    navigate(_history[_historyIndex], false);
}

void WebView::goForward()
{
    if (_historyIndex + 1 >= _history.size())
        return;
    ++_historyIndex;
    navigate(_history[_historyIndex], false);
}

bool WebView::navigate(const std::string& address, bool remember)
{
    // An outside address goes to the system browser and leaves both the history and the current
    // address untouched.
    if (!WebAddress::staysInside(address, insideDomains())) {
        SystemBrowser::open(address);
        return false;
    }
    if (remember) {
        // Navigating from the middle drops the forward entries: history a, b, c at index 0 plus d
        // gives a, d at index 1.
        if (!_history.empty())
            _history.resize(_historyIndex + 1);
        _history.push_back(address);
        _historyIndex = _history.size() - 1;
    }
    _address = address;
    if (_cache.count(address)) {
        showCurrent();
        return true;
    }
    setBusy(true);
    // The loader was made without pictures, so none arrives; a new load replaces one under way,
    // and destroying _loader with this object drops any pending answer.
    _loader.load(address, [this, address](bool ok, const WebPage& page, SDL_Surface*) { onLoaded(address, ok, page); });
    return true;
}

void WebView::onLoaded(const std::string& address, bool ok, const WebPage& page)
{
    // A failed load leaves the busy line up until a later load ends.
    if (!ok)
        return;
    // Cached even when the user has moved on, so coming back to it needs no network.
    _cache[address] = page;
    if (address == _address)
        showCurrent();
}

void WebView::setBusy(bool busy)
{
    _busy = busy;
    if (_layer != nullptr)
        _layer->setBusy(busy);
}

void WebView::showCurrent()
{
    setBusy(false);
    _shownAddress = _address;
    if (_layer != nullptr)
        _layer->showPage(_cache[_address]);
}
