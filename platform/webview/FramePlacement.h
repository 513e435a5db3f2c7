#pragma once

// Where a web-page ad frame lands on the screen. The game gives the frame's
// centre in its design canvas (origin bottom left, y up); the screen works in
// points with y from the top. Phones convert through the 640-unit-wide canvas,
// tablets through the 960-unit-high one, as the engine's resolution policies
// lay the canvas out.
struct FrameMetrics {
    float refScreenWidth;  // the game's visible area in design units
    float refScreenHeight;
    float screenWidth;  // the main screen in points
    float screenHeight;
    bool isIPad;
};

// A rectangle in screen points: centre, y measured from the top, and size.
struct ScreenRect {
    float centreX;
    float centreY;
    float width;
    float height;
};

ScreenRect placeFrame(const FrameMetrics& metrics, float x, float y, float width, float height);
