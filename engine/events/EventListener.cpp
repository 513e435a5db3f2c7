/*
 * Creates listeners already autoreleased, so a caller must register or retain one to keep it; a
 * touch listener releases, on destruction, each touch still in its claims.
 */
#include "engine/events/EventListener.h"

#include "engine/events/Touch.h"

namespace cocos2d {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    EventListenerTouchOneByOne* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerTouchOneByOne::~EventListenerTouchOneByOne()
{
    for (Touch* touch : _claimedTouches)
        touch->release();
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    EventListenerKeyboard* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace cocos2d
