#pragma once

#include "engine/cocos2d.h"
#include "platform/desktop/OverlayLevel.h"
#include "platform/desktop/OverlayTouch.h"

#include <functional>

// A view over the scenes that keeps every touch it takes from what lies
// behind it. It listens from when it asks (in onEnter, after Base::onEnter, or
// later while on the screen) and stops when it leaves the screen, so no
// listener outlives its view.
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

    // For a view on the overlay among the sheets: it takes the touches that
    // begin on it while it is shown, and hands onTap each that ends on it.
    void swallowTapsOnView(std::function<void(cocos2d::Touch*)> onTap)
    {
        auto began = [this](cocos2d::Touch* touch) { return isShownOnScreen(this) && touchHits(this, touch); };
        swallowTouches(OverlayLevel::Sheet, began, [this, onTap = std::move(onTap)](cocos2d::Touch* touch) {
            if (touchHits(this, touch))
                onTap(touch);
        });
    }

    bool isTakingTouches() const { return _touches != nullptr; }

private:
    cocos2d::EventListenerTouchOneByOne* _touches = nullptr;
};
