/*
 * Converts between the main screen measured in points, y from the top, and the design canvas,
 * taking two pixels per point on phones and one on tablets.
 */
#include "webview/ScreenPoints.h"

#include "desktop/PlatformConfig.h"

USING_NS_CC;

namespace {

float pixelsPerPoint()
{
    return PlatformConfig::getInstance().device().isTablet ? 1.0f : 2.0f;
}

} // namespace

namespace ScreenPoints {

Size screenSize()
{
    const Size pixels = Director::getInstance()->getOpenGLView()->getFrameSize();
    return Size(pixels.width / pixelsPerPoint(), pixels.height / pixelsPerPoint());
}

Rect toDesign(const ScreenRect& rect)
{
    GLView* view = Director::getInstance()->getOpenGLView();
    const float toDesignX = pixelsPerPoint() / view->getScaleX();
    const float toDesignY = pixelsPerPoint() / view->getScaleY();
    const float width = rect.width * toDesignX;
    const float height = rect.height * toDesignY;
    const float centreX = rect.centreX * toDesignX;
    // Flips y: on a phone at view scale 1, a centre 10 points down lands at visible height minus
    // 20.
    const float centreY = view->getVisibleSize().height - rect.centreY * toDesignY;
    return Rect(centreX - width / 2, centreY - height / 2, width, height);
}

} // namespace ScreenPoints
