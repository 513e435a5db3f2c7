#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/OverlayLevel.h"

#include <functional>

// A view over the scenes that keeps every touch it takes from what lies
// behind it. It listens from onEnter (after Base::onEnter) and stops when it
// leaves the screen, so no listener outlives its view.
template <class Base>
class ModalOverlay : public Base
{
public:
    void onExit() override
    {
        if (_touches) {
            cocos2d::Director::getInstance()->getEventDispatcher()->removeEventListener(_touches);
            _touches = nullptr;
        }
        Base::onExit();
    }

protected:
    // began says whether the view takes the touch; ended, if given, hears where it was let go.
    void swallowTouches(int priority, std::function<bool(cocos2d::Touch*)> began,
                        std::function<void(cocos2d::Touch*)> ended = nullptr)
    {
        _touches = cocos2d::EventListenerTouchOneByOne::create();
        _touches->setSwallowTouches(true);
        _touches->onTouchBegan = [began](cocos2d::Touch* touch, cocos2d::Event*) { return began(touch); };
        if (ended)
            _touches->onTouchEnded = [ended](cocos2d::Touch* touch, cocos2d::Event*) { ended(touch); };
        cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(_touches, priority);
    }

    void swallowTouches(OverlayLevel level, std::function<bool(cocos2d::Touch*)> began,
                        std::function<void(cocos2d::Touch*)> ended = nullptr)
    {
        swallowTouches(touchPriority(level), std::move(began), std::move(ended));
    }

private:
    cocos2d::EventListenerTouchOneByOne* _touches = nullptr;
};
