/*
 * Drives one Touch through its life and sends it to the Director's dispatcher. began() first
 * cancels any active touch, then makes a new one with the next id. moved() updates the active
 * touch, and ended() or cancelled() send their event and drop this input's reference to it. Every
 * event goes through send(), which converts the design point to view coordinates, dispatches a
 * single-touch EventTouch, and holds its own retain until dispatch returns.
 */
#include "engine/events/TouchInput.h"

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/platform/Director.h"

namespace cocos2d {

TouchInput& TouchInput::shared()
{
    static TouchInput input;
    return input;
}

TouchInput::~TouchInput()
{
    CC_SAFE_RELEASE(_touch);
}

void TouchInput::send(int code, const Vec2& location, bool finishes)
{
    Director* director = Director::getInstance();
    const Vec2 view = director->convertToUI(location);
    _touch->setTouchInfo(_touch->getID(), view.x, view.y);
    EventTouch event;
    event.setEventCode(static_cast<EventTouch::EventCode>(code));
    event.setTouches({_touch});
    // Keep the touch alive through the dispatch even if this input is reset meanwhile.
    Touch* touch = _touch;
    touch->retain();
    // A finishing event leaves the input inactive before dispatch, so a listener calling began()
    // from inside it cancels nothing and simply starts a fresh touch.
    if (finishes) {
        _touch->release();
        _touch = nullptr;
    }
    director->getEventDispatcher()->dispatchEvent(&event);
    touch->release();
}

void TouchInput::began(const Vec2& location)
{
    // Cancelling first lets listeners see the old touch end as CANCELLED before the new one
    // begins.
    cancel();
    // A fresh touch starts where it begins.
    _touch = new Touch();
    const Vec2 view = Director::getInstance()->convertToUI(location);
    _touch->setTouchInfo(_nextId++, view.x, view.y);
    send(static_cast<int>(EventTouch::EventCode::BEGAN), location, false);
}

void TouchInput::moved(const Vec2& location)
{
    if (_touch != nullptr)
        send(static_cast<int>(EventTouch::EventCode::MOVED), location, false);
}

void TouchInput::ended(const Vec2& location)
{
    if (_touch != nullptr)
        send(static_cast<int>(EventTouch::EventCode::ENDED), location, true);
}

void TouchInput::cancelled(const Vec2& location)
{
    if (_touch != nullptr)
        send(static_cast<int>(EventTouch::EventCode::CANCELLED), location, true);
}

void TouchInput::reset()
{
    CC_SAFE_RELEASE_NULL(_touch);
}

void TouchInput::cancel()
{
    if (_touch != nullptr)
        cancelled(_touch->getLocation());
}

}  // namespace cocos2d
