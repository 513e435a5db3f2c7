#pragma once
// A strong reference that lets go by itself: it retains what it is given and
// releases it when it goes. A callback that keeps its object alive until it
// runs holds it this way, so a callback dropped unrun (a frame that never
// comes, at the program's end) lets the object go too.
#include <utility>

#include "engine/base/Ref.h"

namespace cocos2d {

template <class T>
class RefPtr
{
public:
    RefPtr() = default;
    RefPtr(T* object) : _object(object) { CC_SAFE_RETAIN(_object); }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(_object, other._object);
        return *this;
    }
    ~RefPtr() { CC_SAFE_RELEASE(_object); }

    T* get() const { return _object; }
    T* operator->() const { return _object; }

private:
    T* _object = nullptr;
};

}  // namespace cocos2d
