#pragma once
// Turns one pointer (the mouse's left button, a scripted finger, a test's
// finger) into touch events for the Director's dispatcher. Only one touch is
// active at a time; cancel() ends it as CANCELLED (focus lost, minimised).
#include "engine/base/Geometry.h"

namespace cocos2d {

class Touch;

class TouchInput
{
public:
    TouchInput() = default;
    /** The pointer of this process (window mouse, replay script, tests). */
    static TouchInput& shared();
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    /** Points are in design points, origin bottom-left (as getLocation answers). */
    void began(const Vec2& location);
    void moved(const Vec2& location);
    void ended(const Vec2& location);
    void cancelled(const Vec2& location);
    /** Cancels the active touch, if any, where it last was. */
    void cancel();
    /** Forgets the active touch without telling anyone (tear-down). */
    void reset();
    bool isActive() const { return _touch != nullptr; }

private:
    void send(int code, const Vec2& location, bool finishes);

    Touch* _touch = nullptr;
    int _nextId = 0;
};

}  // namespace cocos2d
