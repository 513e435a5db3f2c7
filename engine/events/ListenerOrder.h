#pragma once
// The order in which the listeners of one kind are asked: fixed priorities below
// 0, then listeners tied to nodes (the node drawn later is asked first), then
// fixed priorities above 0. The order is kept with the path of each listener's
// node up to its root, and made again only when the listeners, the running
// scene or one of those paths has changed: nodes without listeners coming and
// going anywhere else never cost a walk over them.
#include <cstddef>
#include <vector>

#include "engine/events/EventListener.h"

namespace cocos2d {

class Node;

class ListenerOrder
{
public:
    /** The listeners of `type` among `all`, unregistered ones included (they come
     *  after every registered one tied to a node). `listenerChanges` goes up
     *  whenever a listener is added, removed or registered again. */
    const std::vector<EventListener*>& of(const std::vector<EventListener*>& all, EventListener::Type type,
                                          unsigned long listenerChanges, const Node* scene);

private:
    /** Where a node stands among its siblings. */
    struct Place {
        const Node* node;
        int z;
        int arrival;
    };
    /** A listener in the order, with its node's path in _places (empty when it has none). */
    struct Entry {
        EventListener* listener;
        size_t pathBegin;
        size_t pathEnd;
    };

    bool pathsStillHold() const;
    void make(const std::vector<EventListener*>& all, EventListener::Type type, const Node* scene);
    /** Appends the places from node up to its root. */
    void recordPath(const Node* node);
    /** Both under the running scene: whether a's node is drawn after b's. */
    bool askedBefore(const Entry& a, const Entry& b) const;
    bool underScene(const Entry& entry, const Node* scene) const;

    std::vector<EventListener*> _listeners;
    std::vector<Entry> _entries;
    // Each path runs from the listener's node up to the root, node first.
    std::vector<Place> _places;
    unsigned long _treeChanges = 0;
    unsigned long _listenerChanges = 0;
    const Node* _scene = nullptr;
    bool _made = false;
};

}  // namespace cocos2d
