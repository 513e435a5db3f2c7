#pragma once
// Listeners for touches and keys. A listener tied to a node (scene-graph
// priority) is paused while its node is not running.
#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/EventKeyboard.h"

namespace cocos2d {

class EventDispatcher;
class Node;
class Touch;

class EventListener : public Ref
{
public:
    enum class Type { TOUCH_ONE_BY_ONE, KEYBOARD };

    Type getType() const { return _type; }
    /** A disabled listener gets nothing, not even the end of a touch it claimed. */
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }
    virtual bool checkAvailable() const = 0;

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;
    friend class ListenerOrder;

    Type _type;
    bool _isEnabled = true;
    bool _paused = true;
    bool _isRegistered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    int _orderOfAddition = 0;
};

class EventListenerTouchOneByOne : public EventListener
{
public:
    static EventListenerTouchOneByOne* create();

    /** Returns true to claim the touch: only claimers get its moves, end and cancel. */
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    /** When on, a touch this listener claims is not shown to the listeners after it. */
    void setSwallowTouches(bool swallow) { _needSwallow = swallow; }
    bool isSwallowTouches() const { return _needSwallow; }
    bool checkAvailable() const override { return static_cast<bool>(onTouchBegan); }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}
    ~EventListenerTouchOneByOne() override;

    bool _needSwallow = false;
    // Held (retained) until their end or cancel reaches this listener, so a later
    // touch can never be taken for one of them.
    std::vector<Touch*> _claimedTouches;
};

class EventListenerKeyboard : public EventListener
{
public:
    static EventListenerKeyboard* create();

    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyPressed;
    std::function<void(EventKeyboard::KeyCode, Event*)> onKeyReleased;
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace cocos2d
