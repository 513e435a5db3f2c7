#pragma once

#include "engine/cocos2d.h"

// The design canvas and the drawing layers.
constexpr int designWidth = 640;
constexpr int designHeight = 960;
constexpr int zOrderBackground = 0;
constexpr int zOrderObject = 100;
constexpr int zOrderUI = 500;
constexpr int zOrderTop = 1000;

// The visible area, (0, 0) until initScreenMetrics has run; read-only afterwards.
extern cocos2d::Vec2 screenCenter;    // visible origin + visible size / 2
extern cocos2d::Vec2 screenTopRight;  // visible origin + visible size

// Once at launch, after the design resolution is set: takes the director's
// visible area and seeds the random generator with the current time.
void initScreenMetrics();

// The same from a given visible area, without seeding.
void setScreenMetrics(const cocos2d::Vec2& visibleOrigin, const cocos2d::Size& visibleSize);

// The visible area is taller than the design canvas.
bool isTallScreen();
