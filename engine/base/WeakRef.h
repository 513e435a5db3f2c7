#pragma once
// A reference that neither keeps its object alive nor outlives it unnoticed:
// get() answers null once the object is destroyed, and for a node once it has
// been cleaned up (it left the tree with cleanup), the moment its own actions
// and schedules stop. A callback that fires later (a delayed call, a timer, a
// response) and names a node other than the one it runs on holds it this way,
// so the engine's rule for actions (they stop when their node leaves) holds
// for what the callback touches too. Main thread only, as the nodes are.
#include "engine/base/Ref.h"

namespace cocos2d {

template <class T>
class WeakRef
{
public:
    WeakRef() = default;
    WeakRef(T* object) : _link(object != nullptr ? object->weakLink() : nullptr) { hold(); }
    WeakRef(const WeakRef& other) : _link(other._link) { hold(); }
    WeakRef& operator=(const WeakRef& other)
    {
        if (_link != other._link) {
            letGo();
            _link = other._link;
            hold();
        }
        return *this;
    }
    ~WeakRef() { letGo(); }

    /** The object, or null once it is gone. */
    T* get() const { return _link != nullptr ? static_cast<T*>(_link->object) : nullptr; }

private:
    void hold()
    {
        if (_link != nullptr)
            ++_link->holders;
    }
    void letGo()
    {
        // The object frees the link while it lives; after it, the last holder does.
        if (_link != nullptr && --_link->holders == 0 && _link->object == nullptr)
            delete _link;
        _link = nullptr;
    }

    RefLink* _link = nullptr;
};

}  // namespace cocos2d
