#pragma once
// A clipped window onto a larger container that the finger drags. Vertical or
// horizontal, with momentum after release and a bounce back into bounds.
#include <vector>

#include "engine/nodes/Layer.h"

namespace cocos2d {

class Event;
class EventListenerTouchOneByOne;
class Touch;

namespace extension {

class ScrollView;

class ScrollViewDelegate
{
public:
    virtual ~ScrollViewDelegate() {}
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
    virtual void scrollViewDidZoom(ScrollView* view) = 0;
};

class ScrollView : public Layer
{
public:
    enum class Direction { NONE = -1, HORIZONTAL = 0, VERTICAL, BOTH };

    /** A view of the given size; without a container it makes an empty layer as one. */
    static ScrollView* create(Size size, Node* container = nullptr);
    static ScrollView* create();

    bool init() override;
    virtual bool initWithViewSize(Size size, Node* container = nullptr);

    /** Moves the container; while bounceable the offset is taken as given. */
    void setContentOffset(Vec2 offset, bool animated = false);
    Vec2 getContentOffset();
    /** Moves the container there in dt seconds, telling the delegate every frame. */
    void setContentOffsetInDuration(Vec2 offset, float dt);
    /** The offset that shows the container's far end (view − content). */
    Vec2 minContainerOffset();
    /** The offset that shows the container's near end: (0, 0). */
    Vec2 maxContainerOffset();

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    bool isDragging() const { return _dragging; }
    bool isTouchMoved() const { return _touchMoved; }
    bool isBounceable() const { return _bounceable; }
    void setBounceable(bool bounceable) { _bounceable = bounceable; }
    Size getViewSize() const { return _viewSize; }
    void setViewSize(Size size);
    Node* getContainer() { return _container; }
    void setContainer(Node* container);
    Direction getDirection() const { return _direction; }
    virtual void setDirection(Direction direction) { _direction = direction; }
    ScrollViewDelegate* getDelegate() { return _delegate; }
    void setDelegate(ScrollViewDelegate* delegate) { _delegate = delegate; }
    bool isClippingToBounds() const { return _clippingToBounds; }
    void setClippingToBounds(bool clipping) { _clippingToBounds = clipping; }

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    /** The content size is the container's; setting it also moves the bounce limits. */
    void setContentSize(const Size& size) override;
    const Size& getContentSize() const override;

    void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
    using Node::visit;

    /** The view's rectangle in world coordinates. */
    Rect getViewRect() const;

    /** The distance in design points a finger must travel before the view scrolls. */
    static const float DRAG_THRESHOLD;

protected:
    ScrollView() = default;

    void updateInset();
    void relocateContainer(bool animated);
    void deaccelerateScrolling(float dt);
    void performedAnimatedScroll(float dt);
    void stoppedAnimatedScroll(Node* node);
    void dropDrag();
    void didScroll();

    Node* _container = nullptr;
    Direction _direction = Direction::BOTH;
    ScrollViewDelegate* _delegate = nullptr;
    Size _viewSize;
    bool _bounceable = true;
    bool _clippingToBounds = true;
    bool _dragging = false;
    bool _touchMoved = false;
    Vec2 _touchPoint;
    Vec2 _scrollDistance;
    Vec2 _minInset;
    Vec2 _maxInset;
    std::vector<Touch*> _touches;
    EventListenerTouchOneByOne* _touchListener = nullptr;
};

}  // namespace extension
}  // namespace cocos2d
