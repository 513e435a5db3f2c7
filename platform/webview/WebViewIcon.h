#pragma once

#include "platform/webview/PageLoader.h"

#include <memory>
#include <string>

class WebPageView;

// The maker's house-ad icon page in a strip across the full width of the
// screen, at its bottom or top edge. Made hidden; its page loads once.
class WebViewIcon
{
public:
    WebViewIcon();
    ~WebViewIcon();
    WebViewIcon(const WebViewIcon&) = delete;
    WebViewIcon& operator=(const WebViewIcon&) = delete;

    // 0: bottom edge; any other value: top edge.
    void setGravity(int gravity);
    void show();
    void hide();

    bool isShown() const;
    WebPageView* view() const { return _view; }

    // 120 points on screens at least 768 points wide, else 50.
    static float stripHeight(float screenWidthInPoints);
    // "ja" for any Japanese preference, else the preference as it is.
    static std::string iconLanguage(const std::string& preferredLanguage);
    // The icon page's address on the maker's server; empty while none is configured.
    static std::string pageAddress(const std::string& bundleIdentifier, const std::string& language);

private:
    void loadPage(const std::string& address);

    PageLoader _loader{true};
    WebPageView* _view = nullptr;
    // Held weakly by the page's loading, which waits for the first frame.
    std::shared_ptr<WebViewIcon*> _self = std::make_shared<WebViewIcon*>(this);
};
