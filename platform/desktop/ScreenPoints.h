#pragma once
// The phone's own screen measure, points with the origin at the top left, as
// the platform's views are placed in it; and where such a place lies on the
// game's design canvas (origin bottom left). A phone profile has two pixels to
// the point, the tablet one.
#include "engine/cocos2d.h"

namespace ScreenPoints {

// Width and height of the screen in points.
cocos2d::Size screenSize();
// Design units per point.
float designScale();
// A rectangle in points (top-left origin, y down) on the design canvas.
cocos2d::Rect toDesign(const cocos2d::Rect& points);

}  // namespace ScreenPoints
