#pragma once

// Where each overlay stands in the touch order: a lower value is offered a
// touch first, and every level here comes before anything in the scenes. The
// values are the dispatcher's fixed priorities, so the order is the numbers'.
enum class OverlayLevel : int {
    // The video player's close box and clicks, before the window it plays in.
    PlayerControls = -1200,
    // A video window or an interstitial card: it covers the whole screen.
    FullScreen = -1100,
    // The overlay's alerts, which may tell of a failure in any view below.
    Alert = -1000,
    // The in-game browser, before the ad frames and the scenes.
    Browser = -950,
    // The sheets and the views on the overlay; a sheet put over another is asked first.
    Sheet = -900,
};

// The event dispatcher's fixed priority for a level.
constexpr int touchPriority(OverlayLevel level)
{
    return static_cast<int>(level);
}
