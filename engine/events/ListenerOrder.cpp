/*
 * Caches the order in which listeners of one type are asked, remaking it only when the listener
 * set, the running scene or the tree position of a listened-to node changed. make() records each
 * registered node listener's ancestor path (node, local z, arrival) into the shared _places array,
 * each entry holding its slice, then sorts the entries by group and within each group.
 * pathsStillHold() compares those recorded paths with the live tree whenever Node::treeChanges()
 * has moved since the last call.
 */
#include "engine/events/ListenerOrder.h"

#include <algorithm>

#include "engine/nodes/Node.h"

namespace cocos2d {

namespace {

/** Groups in the order they are asked. */
enum class Group { FixedBelowZero, InScene, Elsewhere, FixedAboveZero };

}  // namespace

const std::vector<EventListener*>& ListenerOrder::of(const std::vector<EventListener*>& all, EventListener::Type type,
                                                     unsigned long listenerChanges, const Node* scene)
{
    if (!_made || listenerChanges != _listenerChanges || scene != _scene || !pathsStillHold()) {
        make(all, type, scene);
        _listenerChanges = listenerChanges;
        _scene = scene;
        _made = true;
    }
    // Stored on every call, so the path walk only covers tree changes made since the last lookup.
    _treeChanges = Node::treeChanges();
    return _listeners;
}

bool ListenerOrder::pathsStillHold() const
{
    if (_treeChanges == Node::treeChanges())
        return true;
    for (const Entry& entry : _entries) {
        // An unregistered listener's node may be gone; a registration makes the order again.
        if (entry.pathBegin == entry.pathEnd || !entry.listener->_isRegistered)
            continue;
        size_t i = entry.pathBegin;
        for (const Node* node = entry.listener->_node; node != nullptr; node = node->getParent(), ++i) {
            // The live chain is longer than the recorded one.
            if (i == entry.pathEnd)
                return false;
            const Place& place = _places[i];
            if (place.node != node || place.z != node->getLocalZOrder() || place.arrival != node->getOrderOfArrival()) {
                return false;
            }
        }
        // The live chain ended before the recorded one.
        if (i != entry.pathEnd)
            return false;
    }
    return true;
}

void ListenerOrder::recordPath(const Node* node)
{
    for (; node != nullptr; node = node->getParent()) {
        // Appended from the node up, so an entry's last place is its root.
        _places.push_back({node, node->getLocalZOrder(), node->getOrderOfArrival()});
    }
}

void ListenerOrder::make(const std::vector<EventListener*>& all, EventListener::Type type, const Node* scene)
{
    _entries.clear();
    _places.clear();
    for (EventListener* l : all) {
        if (l->_type != type)
            continue;
        const size_t begin = _places.size();
        if (l->_node != nullptr && l->_isRegistered)
            recordPath(l->_node);
        // A fixed or unregistered listener gets an empty slice, begin equal to end.
        _entries.push_back({l, begin, _places.size()});
    }
    auto group = [this, scene](const Entry& e) {
        const EventListener* l = e.listener;
        if (l->_node == nullptr)
            return l->_fixedPriority < 0 ? Group::FixedBelowZero : Group::FixedAboveZero;
        // A node listener whose root is not the running scene, or with no recorded path, falls in
        // Elsewhere.
        return underScene(e, scene) ? Group::InScene : Group::Elsewhere;
    };
    std::sort(_entries.begin(), _entries.end(), [&](const Entry& a, const Entry& b) {
        const Group ga = group(a), gb = group(b);
        if (ga != gb)
            return ga < gb;
        const EventListener* la = a.listener;
        const EventListener* lb = b.listener;
        switch (ga) {
        case Group::FixedBelowZero:
        case Group::FixedAboveZero:
            if (la->_fixedPriority != lb->_fixedPriority)
                return la->_fixedPriority < lb->_fixedPriority;
            return la->_orderOfAddition < lb->_orderOfAddition;
        case Group::InScene: return askedBefore(a, b);
        case Group::Elsewhere: break;
        }
        // Elsewhere: the listener added later is asked first.
        return la->_orderOfAddition > lb->_orderOfAddition;
    });
    _listeners.clear();
    for (const Entry& entry : _entries)
        _listeners.push_back(entry.listener);
}

bool ListenerOrder::underScene(const Entry& entry, const Node* scene) const
{
    return scene != nullptr && entry.pathBegin != entry.pathEnd && _places[entry.pathEnd - 1].node == scene;
}

bool ListenerOrder::askedBefore(const Entry& a, const Entry& b) const
{
    // Down from the shared root to where the paths part.
    const size_t lengthA = a.pathEnd - a.pathBegin;
    const size_t lengthB = b.pathEnd - b.pathBegin;
    // Depth 0 is the root, read from the end of the slice.
    auto at = [this](const Entry& e, size_t depth) -> const Place& { return _places[e.pathEnd - 1 - depth]; };
    size_t depth = 0;
    while (depth < lengthA && depth < lengthB && at(a, depth).node == at(b, depth).node)
        ++depth;
    if (depth == lengthA && depth == lengthB) {
        // One node: the listener added later is asked first.
        return a.listener->_orderOfAddition > b.listener->_orderOfAddition;
    }
    // A node draws after its children below 0 and before the rest.
    if (depth == lengthA)
        return at(b, depth).z < 0;
    // b's node is an ancestor of a's: a comes first only if its branch draws after b's node, that
    // is with z at least 0. For a parent P and a child C at z 1, P draws first, so C's listener is
    // asked before P's.
    if (depth == lengthB)
        return at(a, depth).z >= 0;
    // Siblings draw by (z, arrival): the one drawn later is asked first.
    const Place& pa = at(a, depth);
    const Place& pb = at(b, depth);
    if (pa.z != pb.z)
        return pa.z > pb.z;
    // Equal z: the later arrival draws later and so is asked first.
    return pa.arrival > pb.arrival;
}

}  // namespace cocos2d
