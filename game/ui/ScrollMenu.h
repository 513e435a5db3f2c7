#pragma once
// The menu on the rows of a scrolling list. Its touches pass through to the
// scroll view behind it, and a touch that has travelled 10 units or more from
// where it started ends as a cancel, so scrolling the list presses nothing.
#include <cstdarg>

#include "engine/cocos2d.h"

class ScrollMenu : public cocos2d::Menu
{
public:
    /** Items up to a terminating null; a null first item makes an empty menu. */
    static ScrollMenu* create(cocos2d::MenuItem* item, ...);
    static ScrollMenu* createWithItems(cocos2d::MenuItem* firstItem, va_list args);
    static ScrollMenu* createWithArray(const cocos2d::Vector<cocos2d::MenuItem*>& items);

    bool initWithArray(const cocos2d::Vector<cocos2d::MenuItem*>& items) override;

    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event) override;
    void onTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event) override;

protected:
    ScrollMenu() = default;
    ~ScrollMenu() override = default;

private:
    bool moved = false;
    cocos2d::Vec2 touchStart;
};
