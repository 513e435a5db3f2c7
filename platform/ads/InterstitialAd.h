#pragma once
// The interstitial ad network on the desktop: a loaded ad is a full-screen
// card above the game with a close box; closing it loads the next one.
#include <string>

class InterstitialAd
{
public:
    static InterstitialAd& getInstance();

    // Fetching is immediate here; the key is a setting and never logged.
    void load(const std::string& apiKey, const std::string& spotId);
    // Shows the loaded ad; nothing without one or while one is up.
    void show();
    bool isLoaded() const { return loaded; }
    bool isShowing() const;

private:
    void onClosed();

    std::string spot;
    bool loaded = false;
};
