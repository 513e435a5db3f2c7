#pragma once
// Routes touches and keys to listeners. Order: fixed priorities below 0, then
// listeners tied to nodes (the node drawn later is asked first), then fixed
// priorities above 0. Removal during a dispatch takes effect at once; listeners
// added during a dispatch join after it.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/events/Event.h"
#include "engine/events/EventListener.h"
#include "engine/events/ListenerOrder.h"

namespace cocos2d {

class Node;
class Touch;

class EventDispatcher : public Ref
{
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    /** priority must not be 0 (0 is the scene graph's place). */
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* target, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* target, bool recursive = false);
    void resumeEventListenersForTarget(Node* target, bool recursive = false);

    /** While off (during a scene transition) nothing is dispatched. */
    void setEnabled(bool enabled) { _isEnabled = enabled; }
    bool isEnabled() const { return _isEnabled; }

    /** Dispatches a touch or key event. */
    void dispatchEvent(Event* event);

private:
    void dispatchTouchEvent(EventTouch* event);
    void dispatchKeyboardEvent(EventKeyboard* event);
    /** The listeners of a type in the order they are asked, unregistered ones included. */
    const std::vector<EventListener*>& orderedListeners(EventListener::Type type);
    void addListener(EventListener* listener);
    void setPausedForTarget(Node* target, bool recursive, bool paused);
    void flushPending();

    std::vector<EventListener*> _listeners;
    ListenerOrder _touchOrder;
    ListenerOrder _keyOrder;
    unsigned long _listenerChanges = 0;
    std::vector<EventListener*> _toAdd;
    int _inDispatch = 0;
    int _additions = 0;
    bool _isEnabled = true;
};

}  // namespace cocos2d
