#pragma once

#include "platform/webview/PageLoader.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

class WebViewLayer;

// The in-app browser: pages of the maker's site and the social network's stay
// inside, shown on the overlay; every other address leaves through the system
// browser. Pages once loaded are kept, so a preloaded page shows at once and
// Back and Forward need no network.
class WebView
{
public:
    explicit WebView(std::vector<std::string> insideDomains);
    // The domains are made when the first address is checked, not before.
    explicit WebView(std::function<std::vector<std::string>()> insideDomains);
    ~WebView();
    WebView(const WebView&) = delete;
    WebView& operator=(const WebView&) = delete;

    void preloadUrl(const std::string& url);
    bool isUrlPreloaded() const { return !_address.empty(); }
    void showPreloadedUrl();
    void loadWeb(const std::string& url);
    // Off the screen; the page stays loaded and a load under way goes on.
    void hide();
    bool isShowing() const { return myIsShowing; }
    // A page is loading and nothing shows for it yet.
    bool isBusy() const { return _busy; }

    void goBack();
    void goForward();
    // A link tapped on the page.
    void follow(const std::string& address);

    // The address the browser holds; empty before any load.
    const std::string& address() const { return _address; }
    // Null until the browser first shows.
    WebViewLayer* layer() const { return _layer; }

    // The maker's site (the `web-domain` setting), the maker's server's host
    // and the social network's site (`social-domain`).
    static std::vector<std::string> configuredDomains();

private:
    // False when the address left for the system browser instead.
    bool navigate(const std::string& address, bool remember);
    const std::vector<std::string>& insideDomains();
    void showCurrent();
    void setBusy(bool busy);
    WebViewLayer* shownLayer();
    void onLoaded(const std::string& address, bool ok, const WebPage& page);

    bool myIsShowing = false;
    std::function<std::vector<std::string>()> _makeInsideDomains;
    std::vector<std::string> _insideDomains;
    std::string _address;
    std::vector<std::string> _history;
    std::size_t _historyIndex = 0;
    std::map<std::string, WebPage> _cache;
    bool _busy = false;
    std::string _shownAddress;
    PageLoader _loader{false};
    WebViewLayer* _layer = nullptr;
};
