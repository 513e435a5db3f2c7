#pragma once
// The 300 x 250 MRAID banner that the bridge shows directly (the tower-clear
// screen's result panel, Japanese devices only). On the desktop its view is
// an AdBox above the game, placed as the network's view would be.
#include "platform/ads/AdBox.h"

#include <string>

// Where the banner's frame goes, in points (top-left origin), and the scale
// it is drawn with about its centre.
struct MraidPlacement {
    cocos2d::Rect frame;
    float scale;
    // The rectangle the drawn banner covers.
    cocos2d::Rect drawn() const;
};

class MraidBanner
{
public:
    static constexpr float kWidth = 300;
    static constexpr float kHeight = 250;

    // The banner made last, or null before the first.
    static MraidBanner* getInstance();
    // A new banner in place of the old one (whose view leaves the screen).
    static MraidBanner* create();
    static void destroyInstance();

    ~MraidBanner();

    // Replaces the banner with a new, started one at the edge the gravity
    // names ("top" exactly; anything else is the bottom edge).
    void showAds(const std::string& mediaId, const std::string& frameNo, const std::string& gravity, int offsetY);
    // Takes the banner off the screen.
    void removeAds();
    // Shows or hides the banner; never puts one back on the screen.
    void show(bool visible);
    void setDebugMode(bool debugMode) { debug = debugMode; }

    AdBox* getView() const { return MyUIView; }

    static MraidPlacement placement(const cocos2d::Size& screen, bool isPad, const std::string& gravity, int offsetY);

private:
    MraidBanner() = default;

    bool debug = false;
    std::string strMediaID;
    std::string strFrameNo;
    AdBox* MyUIView = nullptr;
};
