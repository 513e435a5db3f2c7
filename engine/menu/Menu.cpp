/*
 * A full-window layer that turns one touch at a time into the activation of a menu item. A touch
 * begins only while the menu waits, is enabled and has every ancestor visible, and it selects the
 * topmost item under the finger. Moving the finger reselects, lifting it activates the selected
 * item, and a cancel or onExit only unselects it. _state and _selectedItem carry the touch between
 * these handlers, and removeChild clears the selection when the selected item is removed.
 */
#include "engine/menu/Menu.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"

namespace cocos2d {

Menu* Menu::create()
{
    return createWithArray(Vector<MenuItem*>());
}

Menu* Menu::create(MenuItem* item, ...)
{
    va_list args;
    va_start(args, item);
    Menu* menu = createWithItems(item, args);
    va_end(args);
    return menu;
}

Vector<MenuItem*> Menu::collectItems(MenuItem* firstItem, va_list args)
{
    Vector<MenuItem*> items;
    if (firstItem) {
        items.pushBack(firstItem);
        // The list ends at the first null. A null first item gives an empty menu without reading
        // args.
        for (MenuItem* item = va_arg(args, MenuItem*); item; item = va_arg(args, MenuItem*))
            items.pushBack(item);
    }
    return items;
}

Menu* Menu::createWithItems(MenuItem* firstItem, va_list args)
{
    return createWithArray(collectItems(firstItem, args));
}

Menu* Menu::createWithItem(MenuItem* item)
{
    // The trailing null ends the variadic list for create.
    return create(item, nullptr);
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items)
{
    Menu* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

bool Menu::init()
{
    return initWithArray(Vector<MenuItem*>());
}

bool Menu::initWithArray(const Vector<MenuItem*>& items)
{
    if (!Layer::init())
        return false;
    _enabled = true;
    const Size winSize = Director::getInstance()->getWinSize();
    ignoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(winSize);
    setPosition(Vec2(winSize.width / 2.0f, winSize.height / 2.0f));
    int z = 0;
    // z counts up from 0 in the order the items were given.
    for (MenuItem* item : items)
        addChild(item, z++);
    _selectedItem = nullptr;
    _state = State::WAITING;
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    installTouchListener(true);
    return true;
}

void Menu::installTouchListener(bool swallow)
{
    // Any previous listener is removed first, so calling this again does not leave two listeners
    // answering the same touch.
    if (_touchListener)
        _eventDispatcher->removeEventListener(_touchListener);
    _touchListener = EventListenerTouchOneByOne::create();
    _touchListener->setSwallowTouches(swallow);
    _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
}

bool Menu::isShownWithAncestors() const
{
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible())
            return false;
    }
    return true;
}

MenuItem* Menu::getItemForTouch(Touch* touch)
{
    const Vec2 location = touch->getLocation();
    const std::vector<Node*>& children = getChildren();
    // Children are tried from last to first, so where two items overlap, the one later in the list
    // wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        MenuItem* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled())
            continue;
        const Vec2 local = item->convertToNodeSpace(location);
        const Size& size = item->getContentSize();
        // The test is done in the item's own space, from its origin to its content size.
        if (Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, Event* /*event*/)
{
    // A second touch while one is being tracked is refused by the state check.
    if (_state != State::WAITING || !_enabled || !isShownWithAncestors())
        return false;
    _selectedItem = getItemForTouch(touch);
    if (!_selectedItem)
        return false;
    _state = State::TRACKING_TOUCH;
    _selectedItem->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch, Event* /*event*/)
{
    if (_state != State::TRACKING_TOUCH)
        return;
    MenuItem* current = getItemForTouch(touch);
    // Staying on the same item, or staying outside every item, changes nothing.
    if (current == _selectedItem)
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = current;
    if (_selectedItem)
        _selectedItem->selected();
}

void Menu::onTouchEnded(Touch* touch, Event* event)
{
    if (_state != State::TRACKING_TOUCH)
        return;
    // A menu switched off while the finger was down lets the touch go without firing.
    if (!_enabled) {
        onTouchCancelled(touch, event);
        return;
    }
    // The callback may remove this menu or the item; keep both alive until we are done.
    retain();
    // The state is reset before activate, so a callback that uses the menu again finds it waiting
    // with nothing selected.
    MenuItem* item = _selectedItem;
    _selectedItem = nullptr;
    _state = State::WAITING;
    if (item) {
        item->retain();
        item->unselected();
        item->activate();
        item->release();
    }
    release();
}

void Menu::onTouchCancelled(Touch* /*touch*/, Event* /*event*/)
{
    // onTouchEnded also calls this for a disabled menu; outside tracking it does nothing.
    if (_state != State::TRACKING_TOUCH)
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}

void Menu::removeChild(Node* child, bool cleanup)
{
    if (child == _selectedItem) {
        // Without this, a later move, end or cancel would call unselected or activate on the
        // removed item.
        _selectedItem = nullptr;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::onExit()
{
    // A menu taken off the scene in the middle of a touch unselects its item and returns to
    // waiting, so it can accept a touch when it comes back.
    if (_state == State::TRACKING_TOUCH) {
        if (_selectedItem)
            _selectedItem->unselected();
        _selectedItem = nullptr;
        _state = State::WAITING;
    }
    Layer::onExit();
}

}  // namespace cocos2d
