// Web views on the desktop: the three web-page ad frames, the icon strip and
// the in-app browser, drawn on the overlay above the game. Each operation
// does nothing before its view is made, and ad-frame indexes out of range do
// nothing.
#include "platform/bridge/CommonFunction.h"

#include "platform/desktop/SystemBrowser.h"
#include "platform/webview/WebAddressesReady.h"
#include "platform/webview/WebView.h"
#include "platform/webview/WebViewAds.h"
#include "platform/webview/WebViewIcon.h"

#include <memory>
#include <vector>

namespace {

// Function-local statics hold the ad frames, the icon strip and the browser. Each static is built
// on first use, and the unique pointers own what they hold, so clearing or resetting one destroys
// its view.
std::vector<std::unique_ptr<WebViewAds>>& webViewAdsList()
{
    static std::vector<std::unique_ptr<WebViewAds>> frames;
    return frames;
}

std::unique_ptr<WebViewIcon>& webViewIcon()
{
    static std::unique_ptr<WebViewIcon> icon;
    return icon;
}

std::unique_ptr<WebView>& webView()
{
    static std::unique_ptr<WebView> browser;
    return browser;
}

WebViewAds* frameAt(int index)
{
    auto& frames = webViewAdsList();
    // Both ends of the index are checked. The cast to size_t comes only after the check against 0,
    // so a negative index cannot wrap to a huge value.
    return index >= 0 && static_cast<std::size_t>(index) < frames.size() ? frames[index].get() : nullptr;
}

std::string textOf(const char* text)
{
    return text ? text : "";
}

}  // namespace

void CommonFunction::createWebViewAds(int count, bool debugMode, float screenWidth, float screenHeight)
{
    auto& frames = webViewAdsList();
    // Clearing first destroys frames from any earlier call, so a second call replaces them rather
    // than adding to them. A count of 0 or less leaves no frames.
    frames.clear();
    for (int index = 0; index < count; ++index)
        frames.push_back(std::make_unique<WebViewAds>(screenWidth, screenHeight, debugMode, -100 - index));
}

void CommonFunction::showWebViewAds(int index)
{
    if (WebViewAds* frame = frameAt(index))
        frame->show();
}

void CommonFunction::hideWebViewAds(int index)
{
    if (WebViewAds* frame = frameAt(index))
        frame->hide();
}

void CommonFunction::setWebViewAdsUrl(int index, const char* url)
{
    if (WebViewAds* frame = frameAt(index))
        frame->setUrl(textOf(url));
}

void CommonFunction::setWebViewAdsSize(int index, float width, float height)
{
    if (WebViewAds* frame = frameAt(index))
        frame->setSize(width, height);
}

void CommonFunction::setWebViewAdsPosition(int index, float x, float y)
{
    if (WebViewAds* frame = frameAt(index))
        frame->setPosition(x, y);
}

bool CommonFunction::isLoadingWebViewAds()
{
    // With no frames, this answers false.
    for (const auto& frame : webViewAdsList())
        if (frame->isLoadingUrl())
            return true;
    return false;
}

void CommonFunction::releaseWebViews()
{
    // Destroys the views owned here. releaseServices calls this before it ends any other service.
    webViewAdsList().clear();
    webViewIcon().reset();
    webView().reset();
}

void CommonFunction::createWebViewIcon()
{
    // Replaces any earlier strip, destroying it.
    webViewIcon() = std::make_unique<WebViewIcon>();
}

void CommonFunction::showWebViewIcon()
{
    if (webViewIcon())
        webViewIcon()->show();
}

void CommonFunction::hideWebViewIcon()
{
    if (webViewIcon())
        webViewIcon()->hide();
}

void CommonFunction::setWebViewIconGravity(int gravity)
{
    if (webViewIcon())
        webViewIcon()->setGravity(gravity);
}

void CommonFunction::createWebView()
{
    // The server's host is read with curl, which no first frame needs.
    webView() = std::make_unique<WebView>(WebView::configuredDomains);
}

void CommonFunction::hideWebView()
{
    if (webView())
        webView()->hide();
}

bool CommonFunction::isWebViewShowing()
{
    return webView() && webView()->isShowing();
}

void CommonFunction::openUrl(const char* url, bool inApp)
{
    // A null url does nothing in either mode, and an in-app url does nothing before createWebView.
    if (!url)
        return;
    if (!inApp)
        SystemBrowser::open(url);
    else if (webView())
        webView()->loadWeb(url);
}

void CommonFunction::preloadUrl(const char* url)
{
    if (!webView() || !url)
        return;
    // Its address is checked first, which no first frame needs to wait for.
    const std::string address = url;
    // The lambda holds its own copy of the address. It checks the browser again when it runs,
    // since the browser may have been released by then.
    whenWebAddressesReady([address] {
        if (webView())
            webView()->preloadUrl(address);
    });
}

bool CommonFunction::isUrlPreloaded()
{
    return webView() && webView()->isUrlPreloaded();
}

void CommonFunction::showPreloadedUrl()
{
    if (webView())
        webView()->showPreloadedUrl();
}
