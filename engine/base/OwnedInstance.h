#pragma once
// Holder of a process-wide service object: made on first use, destroyed on
// request (or at exit). Constant-initialised, so it is safe to use from
// other static initialisers.
#include <memory>

namespace cocos2d {

template <class T>
class OwnedInstance
{
public:
    // make() is called only when there is no object yet.
    template <class Make>
    T* get(Make make)
    {
        if (!_object)
            _object.reset(make());
        return _object.get();
    }
    void reset() { _object.reset(); }

private:
    std::unique_ptr<T> _object;
};

}  // namespace cocos2d
