#pragma once
// A layer of buttons. It claims a touch that starts on one of its enabled,
// visible items while the menu itself and all its ancestors are visible and the
// menu is enabled; the item under the finger shows its selected picture, the
// selection follows the finger, and the item fires when the touch ends on it.
#include <cstdarg>

#include "engine/base/Vector.h"
#include "engine/menu/MenuItem.h"
#include "engine/nodes/Layer.h"

namespace cocos2d {

class Event;
class EventListenerTouchOneByOne;
class Touch;

class Menu : public Layer
{
public:
    enum class State { WAITING, TRACKING_TOUCH };

    static Menu* create();
    /** Items up to a terminating nullptr. */
    static Menu* create(MenuItem* item, ...);
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItem(MenuItem* item);
    static Menu* createWithItems(MenuItem* firstItem, va_list args);

    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    virtual void setEnabled(bool enabled) { _enabled = enabled; }
    virtual bool isEnabled() const { return _enabled; }
    State getState() const { return _state; }
    MenuItem* getSelectedItem() const { return _selectedItem; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void removeChild(Node* child, bool cleanup = true) override;
    void onExit() override;

protected:
    Menu() = default;

    /** The items of a null-terminated argument list; a null first item gives none. */
    static Vector<MenuItem*> collectItems(MenuItem* firstItem, va_list args);
    /** Registers the touch listener; a plain menu swallows the touches it claims. */
    void installTouchListener(bool swallow);
    /** The last enabled, visible item whose rectangle holds the touch. */
    MenuItem* getItemForTouch(Touch* touch);
    /** Every ancestor up to the scene must be visible. */
    bool isShownWithAncestors() const;

    bool _enabled = false;
    State _state = State::WAITING;
    MenuItem* _selectedItem = nullptr;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace cocos2d
