#include "engine/events/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/events/Touch.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Director.h"

namespace cocos2d {

namespace {

/** Numbers the nodes of a tree in drawing order: children below 0, the node, the rest. */
void numberInDrawOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next)
{
    node->sortAllChildren();
    const std::vector<Node*>& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawOrder(children[i], order, next);
    }
    order[node] = next++;
    for (; i < children.size(); ++i) {
        numberInDrawOrder(children[i], order, next);
    }
}

bool isInside(const Node* node, const Node* ancestor)
{
    for (const Node* n = node; n != nullptr; n = n->getParent()) {
        if (n == ancestor) return true;
    }
    return false;
}

}  // namespace

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addListener(EventListener* listener)
{
    listener->_isRegistered = true;
    listener->_orderOfAddition = ++_additions;
    ++_listenerChanges;
    // Removed during this dispatch and added again: it is still held, so it only comes back.
    for (auto* list : {&_listeners, &_toAdd}) {
        if (std::find(list->begin(), list->end(), listener) != list->end()) return;
    }
    listener->retain();
    if (_inDispatch > 0) {
        _toAdd.push_back(listener);
    } else {
        _listeners.push_back(listener);
    }
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node)
{
    if (listener == nullptr || node == nullptr || listener->_isRegistered) return;
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_paused = !node->isRunning();
    addListener(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority)
{
    if (listener == nullptr || listener->_isRegistered || fixedPriority == 0) return;
    listener->_node = nullptr;
    listener->_fixedPriority = fixedPriority;
    listener->_paused = false;
    addListener(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener)
{
    if (listener == nullptr || !listener->_isRegistered) return;
    listener->_isRegistered = false;
    if (_inDispatch > 0) return;  // swept when the dispatch ends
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
    if (_inDispatch == 0) flushPending();
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto* list : {&_listeners, &_toAdd}) {
        for (EventListener* l : *list) l->_isRegistered = false;
    }
    if (_inDispatch == 0) flushPending();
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
    ++_listenerChanges;
    std::vector<EventListener*> removed;
    auto keep = std::partition(_listeners.begin(), _listeners.end(),
                               [](EventListener* l) { return l->_isRegistered; });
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
        l->_node = nullptr;
        l->release();
    }
}

const std::vector<EventListener*>& EventDispatcher::orderedListeners(EventListener::Type type)
{
    Order& order = type == EventListener::Type::KEYBOARD ? _keyOrder : _touchOrder;
    const Node* scene = Director::getInstance()->getRunningScene();
    if (order.made && order.treeChanges == Node::treeChanges() && order.listenerChanges == _listenerChanges &&
        order.scene == scene) {
        return order.listeners;
    }
    std::unordered_map<const Node*, int> drawOrder;
    int next = 0;
    if (scene != nullptr) {
        numberInDrawOrder(const_cast<Node*>(scene), drawOrder, next);
    }
    auto rank = [&drawOrder](const EventListener* l) {
        auto it = drawOrder.find(l->_node);
        return it == drawOrder.end() ? -1 : it->second;
    };
    std::vector<EventListener*>& ordered = order.listeners;
    ordered.clear();
    for (EventListener* l : _listeners) {
        if (l->_type == type) ordered.push_back(l);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [&](const EventListener* a, const EventListener* b) {
        // Groups: fixed < 0, scene graph (0), fixed > 0.
        const int ga = a->_node != nullptr ? 0 : (a->_fixedPriority < 0 ? -1 : 1);
        const int gb = b->_node != nullptr ? 0 : (b->_fixedPriority < 0 ? -1 : 1);
        if (ga != gb) return ga < gb;
        if (ga != 0) {
            if (a->_fixedPriority != b->_fixedPriority) return a->_fixedPriority < b->_fixedPriority;
            return a->_orderOfAddition < b->_orderOfAddition;
        }
        const int ra = rank(a), rb = rank(b);
        if (ra != rb) return ra > rb;  // drawn later, asked first
        return a->_orderOfAddition > b->_orderOfAddition;
    });
    // Sorting children does not count as a change: the order it gives is the one numbered.
    order.treeChanges = Node::treeChanges();
    order.listenerChanges = _listenerChanges;
    order.scene = scene;
    order.made = true;
    return ordered;
}

void EventDispatcher::dispatchEvent(Event* event)
{
    if (!_isEnabled || event == nullptr) return;
    ++_inDispatch;
    // Listeners removed meanwhile stay alive (unregistered) until the sweep below.
    if (event->getType() == Event::Type::TOUCH) {
        dispatchTouchEvent(static_cast<EventTouch*>(event));
    } else if (event->getType() == Event::Type::KEYBOARD) {
        dispatchKeyboardEvent(static_cast<EventKeyboard*>(event));
    }
    if (--_inDispatch == 0) flushPending();
}

void EventDispatcher::dispatchTouchEvent(EventTouch* event)
{
    const std::vector<Touch*>& touches = event->getTouches();
    if (touches.empty()) return;
    Touch* touch = touches.front();
    const EventTouch::EventCode code = event->getEventCode();
    // A copy: a handler may change the tree or the listeners, which makes the order again.
    const std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::TOUCH_ONE_BY_ONE);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerTouchOneByOne*>(base);
        if (!listener->_isRegistered || !listener->_isEnabled || listener->_paused) continue;
        event->setCurrentTarget(listener->_node);
        bool claimed = false;
        if (code == EventTouch::EventCode::BEGAN) {
            if (listener->onTouchBegan) {
                claimed = listener->onTouchBegan(touch, event);
                if (claimed && listener->_isRegistered) {
                    touch->retain();
                    listener->_claimedTouches.push_back(touch);
                }
            }
        } else {
            auto& claims = listener->_claimedTouches;
            auto it = std::find(claims.begin(), claims.end(), touch);
            if (it == claims.end()) continue;
            claimed = true;
            if (code == EventTouch::EventCode::MOVED) {
                if (listener->onTouchMoved) listener->onTouchMoved(touch, event);
            } else {
                claims.erase(it);
                if (code == EventTouch::EventCode::ENDED) {
                    if (listener->onTouchEnded) listener->onTouchEnded(touch, event);
                } else if (listener->onTouchCancelled) {
                    listener->onTouchCancelled(touch, event);
                }
                touch->release();
            }
        }
        if (event->isStopped()) break;
        if (claimed && listener->_isRegistered && listener->_needSwallow) break;
    }
}

void EventDispatcher::dispatchKeyboardEvent(EventKeyboard* event)
{
    const std::vector<EventListener*> listeners = orderedListeners(EventListener::Type::KEYBOARD);
    for (EventListener* base : listeners) {
        auto* listener = static_cast<EventListenerKeyboard*>(base);
        if (!listener->_isRegistered || !listener->_isEnabled || listener->_paused) continue;
        event->setCurrentTarget(listener->_node);
        auto& handler = event->isPressed() ? listener->onKeyPressed : listener->onKeyReleased;
        if (handler) handler(event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

}  // namespace cocos2d
