#pragma once

#include "platform/webview/FramePlacement.h"

#include "engine/cocos2d.h"

// The main screen the way a phone's views measure it: points, y from the top.
// Phones have two pixels to the point, tablets one.
namespace FrameScreen {

cocos2d::Size screenSize();
// A rectangle in points, as the game's design canvas sees it (origin bottom left).
cocos2d::Rect toDesign(const ScreenRect& rect);

}  // namespace FrameScreen
