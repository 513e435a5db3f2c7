/*
 * Puts ad views on screen. placeFor turns a position code into a rectangle in points with a
 * top-left origin, and addAdView places the view there and parents it to the shared overlay.
 */
#include "platform/ads/AdsWrapper.h"

#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/ScreenPoints.h"

using cocos2d::plugin::AdsPos;

namespace {

// Below the overlay's alerts and cards.
const int kBannerZOrder = -10;

}  // namespace

cocos2d::Rect AdsWrapper::placeFor(const cocos2d::Size& view, AdsPos pos, const cocos2d::Size& screen)
{
    const float left = 0;
    const float centre = (screen.width - view.width) / 2;
    const float right = screen.width - view.width;
    const float top = 0;
    const float middle = (screen.height - view.height) / 2;
    const float bottom = screen.height - view.height;
    // Codes not listed in the switch fall to the screen's middle.
    cocos2d::Vec2 at(centre, middle);
    switch (pos) {
    case cocos2d::plugin::kPosTop: at = {centre, top}; break;
    case cocos2d::plugin::kPosTopLeft: at = {left, top}; break;
    case cocos2d::plugin::kPosTopRight: at = {right, top}; break;
    // For a 320x50 view on a 375x667 screen, this gives (27.5, 617).
    case cocos2d::plugin::kPosBottom: at = {centre, bottom}; break;
    case cocos2d::plugin::kPosBottomLeft: at = {left, bottom}; break;
    case cocos2d::plugin::kPosBottomRight: at = {right, bottom}; break;
    default: break;
    }
    return cocos2d::Rect(at.x, at.y, view.width, view.height);
}

void AdsWrapper::addAdView(AdBox* view, AdsPos pos)
{
    if (!view)
        return;
    // Placed by its drawn size, so a scaled box is positioned by its scaled extent.
    view->placeAtPoints(placeFor(view->getDrawnPoints(), pos, ScreenPoints::screenSize()));
    OverlayLayer* overlay = OverlayLayer::getInstance();
    // A view already on the overlay is only moved; from any other parent it is detached first.
    if (view->getParent() != overlay) {
        view->removeFromParent();
        overlay->addChild(view, kBannerZOrder);
    }
}
