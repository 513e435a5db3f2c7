/*
 * Converts between the screen in points and the engine's design units, with 2 pixels per point on
 * phones and 1 on tablets; without a GL view both answers are zero.
 */
#include "platform/webview/FrameScreen.h"

#include "platform/desktop/PlatformConfig.h"

USING_NS_CC;

namespace {

float pixelsPerPoint()
{
    return PlatformConfig::getInstance().device().isTablet ? 1.0f : 2.0f;
}

}  // namespace

namespace FrameScreen {

Size screenSize()
{
    // Before a view exists (and in tests without one) there is no screen yet.
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view)
        return Size::ZERO;
    const Size pixels = view->getFrameSize();
    return Size(pixels.width / pixelsPerPoint(), pixels.height / pixelsPerPoint());
}

Rect toDesign(const ScreenRect& rect)
{
    const GLView* view = Director::getInstance()->getOpenGLView();
    if (!view || view->getScaleX() <= 0 || view->getScaleY() <= 0)
        return Rect::ZERO;
    const float toDesignX = pixelsPerPoint() / view->getScaleX();
    const float toDesignY = pixelsPerPoint() / view->getScaleY();
    const float width = rect.width * toDesignX;
    const float height = rect.height * toDesignY;
    const float centreX = rect.centreX * toDesignX;
    // Points count y from the top, design units from the bottom: with phone scale 2, a centre at y
    // 50 in a visible height of 960 lands at 910, and the rect's origin then moves to its
    // bottom-left corner.
    const float centreY = view->getVisibleSize().height - rect.centreY * toDesignY;
    return Rect(centreX - width / 2, centreY - height / 2, width, height);
}

}  // namespace FrameScreen
