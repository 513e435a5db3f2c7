#include "game/ui/ScrollMenu.h"

#include "engine/extension/ScrollView.h"

USING_NS_CC;

namespace {

// A finger that travels this far (design units) is scrolling, not pressing.
const float kDragDistance = 10.0f;

// True when the touch lies outside the visible rectangle of a scroll view that
// holds the node: rows scrolled out of sight cannot be pressed.
bool outsideEnclosingScrollView(const Node* node, const Vec2& location)
{
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        auto* view = dynamic_cast<const extension::ScrollView*>(up);
        if (view && !view->getViewRect().containsPoint(location))
            return true;
    }
    return false;
}

}  // namespace

ScrollMenu* ScrollMenu::create(MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    ScrollMenu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

ScrollMenu* ScrollMenu::createWithItems(MenuItem* firstItem, va_list args)
{
    return createWithArray(collectItems(firstItem, args));
}

ScrollMenu* ScrollMenu::createWithArray(const Vector<MenuItem*>& items)
{
    ScrollMenu* menu = new ScrollMenu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool ScrollMenu::initWithArray(const Vector<MenuItem*>& items)
{
    if (!Menu::initWithArray(items))
        return false;
    // Unlike a plain menu, every touch goes on to the scroll view behind.
    installTouchListener(false);
    return true;
}

bool ScrollMenu::onTouchBegan(Touch* touch, Event* event)
{
    moved = false;
    touchStart = touch->getStartLocationInView();
    if (outsideEnclosingScrollView(this, touch->getLocation()))
        return false;
    return Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchMoved(Touch* touch, Event* event)
{
    if (touch->getLocationInView().distance(touchStart) >= kDragDistance)
        moved = true;
    Menu::onTouchMoved(touch, event);
}

void ScrollMenu::onTouchEnded(Touch* touch, Event* event)
{
    if (moved)
        Menu::onTouchCancelled(touch, event);
    else
        Menu::onTouchEnded(touch, event);
}
