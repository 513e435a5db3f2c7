/*
 * Derives the visible area's centre and top-right corner from the director once at launch, and
 * seeds the shared random sequence at the same time.
 */
#include "game/support/ScreenMetrics.h"

#include "engine/base/SeededRandom.h"

cocos2d::Vec2 screenCenter;
cocos2d::Vec2 screenTopRight;

void setScreenMetrics(const cocos2d::Vec2& visibleOrigin, const cocos2d::Size& visibleSize)
{
    screenCenter = cocos2d::Vec2(visibleOrigin.x + visibleSize.width / 2, visibleOrigin.y + visibleSize.height / 2);
    screenTopRight = cocos2d::Vec2(visibleOrigin.x + visibleSize.width, visibleOrigin.y + visibleSize.height);
}

void initScreenMetrics()
{
    cocos2d::Director* director = cocos2d::Director::getInstance();
    setScreenMetrics(director->getVisibleOrigin(), director->getVisibleSize());
    cocos2d::SeededRandom::seed(static_cast<unsigned>(cocos2d::WallClock::now()));
}

bool isTallScreen()
{
    // The top edge includes the visible origin's y, so it is compared against the 960-point design
    // height.
    return screenTopRight.y > static_cast<float>(designHeight);
}
