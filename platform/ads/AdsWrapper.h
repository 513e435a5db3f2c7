#pragma once
// What the ad plug-ins share: putting a network's view on the screen at one
// of the plug-in framework's position codes, above the game.
#include "engine/plugin/ProtocolAds.h"
#include "platform/ads/AdBox.h"

namespace AdsWrapper {

// The view's place in points (top-left origin) for a position code on a
// screen of the given size.
cocos2d::Rect placeFor(const cocos2d::Size& view, cocos2d::plugin::AdsPos pos, const cocos2d::Size& screen);
// Puts the view above the game at the position (moving it when it is up).
void addAdView(AdBox* view, cocos2d::plugin::AdsPos pos);

}  // namespace AdsWrapper
