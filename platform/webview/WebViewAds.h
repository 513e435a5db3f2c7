#pragma once

#include "platform/webview/FramePlacement.h"
#include "platform/webview/PageLoader.h"

#include <string>

class WebPageView;

// One web-page ad frame over the game, sized and placed in the game's design
// units so it can ride along with scrolling content. Hidden while its page
// loads; the visibility the game asked for applies when the load ends, and a
// load that fails leaves the frame hidden until a later load succeeds.
class WebViewAds
{
public:
    // refScreenWidth and refScreenHeight: the game's visible area in design
    // units. zOrder: frames made later lie below earlier ones.
    WebViewAds(float refScreenWidth, float refScreenHeight, bool debugMode, int zOrder);
    ~WebViewAds();
    WebViewAds(const WebViewAds&) = delete;
    WebViewAds& operator=(const WebViewAds&) = delete;

    void setUrl(const std::string& url);
    // Takes effect at the next setPosition.
    void setSize(float width, float height);
    void setPosition(float x, float y);
    void show();
    void hide();

    bool isVisible() const { return myIsVisible; }
    bool isLoadingUrl() const { return myIsLoadingUrl; }
    // The frame is on the screen now.
    bool isShown() const;
    const FrameMetrics& metrics() const { return _metrics; }
    WebPageView* view() const { return _view; }

private:
    void applyVisibility();
    void onLoaded(bool ok, const WebPage& page, SDL_Surface* picture);

    bool myIsVisible = false;
    bool myIsLoadingUrl = false;
    FrameMetrics _metrics;
    float myAdsWidth = 0;
    float myAdsHeight = 0;
    PageLoader _loader{true};
    WebPageView* _view = nullptr;
};
