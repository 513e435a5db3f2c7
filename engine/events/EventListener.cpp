#include "events/EventListener.h"

namespace cocos2d {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create()
{
    EventListenerTouchOneByOne* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

EventListenerKeyboard* EventListenerKeyboard::create()
{
    EventListenerKeyboard* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

}  // namespace cocos2d
