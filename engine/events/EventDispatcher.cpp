/*
 * Holds every registered listener (retained) and delivers touch and key events to them in the
 * order ListenerOrder computes. Removal only clears a listener's registered flag; flushPending
 * later drops flagged listeners and releases them, running at once outside a dispatch or when the
 * outermost dispatchEvent returns. Listeners added during a dispatch wait in _toAdd until that
 * flush. Each change to the set bumps _listenerChanges so the cached order is remade.
 */
#include "engine/events/EventDispatcher.h"

#include <algorithm>

#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Director.h"

namespace cocos2d {

namespace {

bool isInside(const Node* node, const Node* ancestor)
{
    // Walks up from node through its parents, so a node counts as inside itself.
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == ancestor)
            return true;
    }
    return false;
}

}  // namespace

EventDispatcher::~EventDispatcher()
{
    removeAllEventListeners();
}

void EventDispatcher::addListener(EventListener* listener)
{
    listener->_isRegistered = true;
    // A new add number each time, re-adds included, so a listener added again is ordered as the
    // newest.
    listener->_orderOfAddition = ++_additions;
    ++_listenerChanges;
    // Removed during this dispatch and added again: it is still held, so it only comes back.
    for (auto* list : {&_listeners, &_toAdd}) {
        if (std::find(list->begin(), list->end(), listener) != list->end())
            return;
    }
    // The dispatcher's one retain, given back in flushPending when the listener is swept.
    listener->retain();
    if (_inDispatch > 0) {
        _toAdd.push_back(listener);
    } else {
        _listeners.push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    // A listener already registered is refused, so one listener serves one node at a time.
    if (listener == nullptr || node == nullptr || listener->_isRegistered)
        return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    // Starts paused when the node is not running yet; setPausedForTarget changes it afterwards.
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    // Priority 0 is refused without notice, as is a listener already registered.
    if (listener == nullptr || listener->_isRegistered || fixedPriority == 0)
        return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->_isRegistered)
        return;
    listener->_isRegistered = false;
    // The dispatch loops skip unregistered listeners, so removal takes effect at once, before the
    // sweep.
    if (_inDispatch > 0)
        return;  // swept when the dispatch ends
    flushPending();
}

void EventDispatcher::removeEventListenersForTarget(Node* target, bool recursive)
{
    for (auto* list : {&_listeners, &_toAdd}) {
        for (EventListener* l : *list) {
            if (l->_isRegistered && l->_node != nullptr &&
                (l->_node == target || (recursive && isInside(l->_node, target)))) {
                l->_isRegistered = false;
            }
        }
    }
    if (_inDispatch == 0)
        flushPending();
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto* list : {&_listeners, &_toAdd}) {
        for (EventListener* l : *list)
            l->_isRegistered = false;
    }
    if (_inDispatch == 0)
        flushPending();
}

void EventDispatcher::setPausedForTarget(Node* target, bool recursive, bool paused)
{
    for (auto* list : {&_listeners, &_toAdd}) {
        for (EventListener* l : *list) {
            if (l->_node == target || (recursive && l->_node != nullptr && isInside(l->_node, target))) {
                l->_paused = paused;
            }
        }
    }
}

void EventDispatcher::pauseEventListenersForTarget(Node* target, bool recursive)
{
    setPausedForTarget(target, recursive, true);
}

void EventDispatcher::resumeEventListenersForTarget(Node* target, bool recursive)
{
    setPausedForTarget(target, recursive, false);
}

void EventDispatcher::flushPending()
{
    // Moves unregistered listeners to the tail; std::partition does not keep the relative order of
    // either part.
    auto keep = std::partition(_listeners.begin(), _listeners.end(), [](EventListener* l) { return l->_isRegistered; });
    // Nothing removed or waiting: the listeners and their order stand.
    if (keep == _listeners.end() && _toAdd.empty())
        return;
    ++_listenerChanges;
    std::vector<EventListener*> removed;
    // Collected first and released only after both lists are settled.
    removed.assign(keep, _listeners.end());
    _listeners.erase(keep, _listeners.end());
    for (EventListener* l : _toAdd) {
        if (l->_isRegistered) {
            _listeners.push_back(l);
        } else {
            removed.push_back(l);
        }
    }
    _toAdd.clear();
    for (EventListener* l : removed) {
        // Cleared before the release, which may destroy the listener.
        l->_node = nullptr;
        l->release();
    }
}

const std::vector<EventListener*>& EventDispatcher::orderedListeners(EventListener::Type type)
{
    ListenerOrder& order = type == EventListener::Type::KEYBOARD ? _keyOrder : _touchOrder;
    // The running scene is passed so that a scene change remakes the order.
    return order.of(_listeners, type, _listenerChanges, Director::getInstance()->getRunningScene());
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || event == nullptr)
        return;
    // A counter, not a flag, so a handler that dispatches another event does not trigger the sweep
    // until the outermost dispatch returns.
    ++_inDispatch;
    // Listeners removed meanwhile stay alive (unregistered) until the sweep below.
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
    }
    if (--_inDispatch == 0)
        flushPending();
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    const std::vector<Touch*>& touches = event->getTouches();
    if (touches.empty())
        return;
    // Only the first touch of the event is delivered.
    Touch* touch = touches.front();
    const EventTouch::EventCode code = event->getEventCode();
    // A copy: a handler may change the tree or the listeners, which makes the order again.
    const std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!listener->_isRegistered || !listener->_isEnabled || listener->_paused)
            continue;
        event->setCurrentTarget(listener->_node);
        bool claimed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            if (listener->onTouchBegan) {
                claimed = listener->onTouchBegan(touch, event);
                // Kept only if the handler did not remove its own listener; the retain keeps the
                // touch alive for as long as the claim stands.
                if (claimed && listener->_isRegistered) {
                    touch->retain();
                    listener->_claimedTouches.push_back(touch);
                }
            }
        } else {
            auto& claims = listener->_claimedTouches;
            auto it = std::find(claims.begin(), claims.end(), touch);
            if (it == claims.end())
                continue;
            claimed = true;
            if (code == EventTouch::EventCode::MOVED) {
                if (listener->onTouchMoved)
                    listener->onTouchMoved(touch, event);
            } else {
                // The claim is dropped before the handler runs and the touch released after it, so
                // the touch stays valid inside the handler.
                claims.erase(it);
                if (code == EventTouch::EventCode::ENDED) {
                    if (listener->onTouchEnded)
                        listener->onTouchEnded(touch, event);
                } else if (listener->onTouchCancelled) {
                    listener->onTouchCancelled(touch, event);
                }
                touch->release();
            }
        }
        if (event->isStopped())
            break;
        // A claimed touch stops here only if swallowing is on; for moves, ends and cancels every
        // listener reached claimed it, so a swallowing claimer ends the loop.
        if (claimed && listener->_isRegistered && listener->_needSwallow)
            break;
    }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event)
{
    const std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!listener->_isRegistered || !listener->_isEnabled || listener->_paused)
            continue;
        event->setCurrentTarget(listener->_node);
        // Key listeners cannot swallow: only stopPropagation ends the loop early.
        auto& handler = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler)
            handler(event->getKeyCode(), event);
        if (event->isStopped())
            break;
    }
}

}  // namespace cocos2d
