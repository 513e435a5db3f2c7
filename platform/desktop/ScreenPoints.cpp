/*
 * Converts between the phone's point space and the design canvas: screenSize divides the window's
 * frame by pixels per point, designScale relates the visible design height to that height, and
 * toDesign scales a point rectangle and flips its y.
 */
#include "platform/desktop/ScreenPoints.h"

#include "platform/bridge/CommonFunction.h"

cocos2d::Size ScreenPoints::screenSize()
{
    const cocos2d::GLView* view = cocos2d::Director::getInstance()->getOpenGLView();
    // Without a view a 640 by 960 frame is assumed, which is 320 by 480 points on a phone.
    const cocos2d::Size frame = view ? view->getFrameSize() : cocos2d::Size(640, 960);
    const float pixelsPerPoint = CommonFunction::getInstance()->isIPad() ? 1.0f : 2.0f;
    return cocos2d::Size(frame.width / pixelsPerPoint, frame.height / pixelsPerPoint);
}

float ScreenPoints::designScale()
{
    return cocos2d::Director::getInstance()->getVisibleSize().height / screenSize().height;
}

cocos2d::Rect ScreenPoints::toDesign(const cocos2d::Rect& points)
{
    const float scale = designScale();
    const cocos2d::Vec2 origin = cocos2d::Director::getInstance()->getVisibleOrigin();
    const float visibleHeight = cocos2d::Director::getInstance()->getVisibleSize().height;
    // The rectangle's bottom edge in points is y plus height, measured down from the visible top:
    // y 10, height 20, scale 2, visible height 960 and origin 0 give 960 - 60 = 900.
    return cocos2d::Rect(origin.x + points.origin.x * scale,
                         origin.y + visibleHeight - (points.origin.y + points.size.height) * scale,
                         points.size.width * scale, points.size.height * scale);
}
