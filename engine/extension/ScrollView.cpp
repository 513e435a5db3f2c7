/*
 * Scrolls a container node inside a fixed-size, clipped view by moving the container's position,
 * which serves as the content offset. A one-by-one touch listener feeds the onTouch handlers. A
 * drag starts only after the finger travels DRAG_THRESHOLD, and each later move shifts the
 * container by its step and keeps that step in _scrollDistance. On release, deaccelerateScrolling
 * keeps applying the decaying step each frame until it is slow or hits a limit. relocateContainer
 * then clamps the offset between minContainerOffset and maxContainerOffset through an animated
 * move that reports to the delegate every frame.
 */
#include "engine/extension/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionMotion.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListener.h"
#include "engine/events/Touch.h"
#include "engine/render/Renderer.h"

namespace cocos2d {
namespace extension {

namespace {
// After release the container keeps its last step, shrinking by this each frame.
const float kDecelerationRate = 0.95f;
// Momentum ends once a frame's step is no longer than this.
const float kDecelerationStop = 1.0f;
// How long the container takes to spring back inside its bounds.
const float kBounceDuration = 0.15f;
// How far past its ends the container may be dragged, as a share of the view.
const float kInsetRatio = 0.2f;
}  // namespace

// A phone asks for 7/160 inch of travel; at the 326 dots per inch of the
// 640-point-wide design screen that is about 14 design points.
const float ScrollView::DRAG_THRESHOLD = 14.0f;

ScrollView* ScrollView::create(Size size, Node* container)
{
    // On success the autorelease pool takes ownership; a failed init deletes the object and
    // returns null.
    ScrollView* view = new ScrollView();
    if (view->initWithViewSize(size, container)) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

ScrollView* ScrollView::create()
{
    ScrollView* view = new ScrollView();
    if (view->init()) {
        view->autorelease();
        return view;
    }
    delete view;
    return nullptr;
}

bool ScrollView::init()
{
    return initWithViewSize(Size(200.0f, 200.0f), nullptr);
}

bool ScrollView::initWithViewSize(Size size, Node* container)
{
    if (!Layer::init())
        return false;
    if (!container)
        container = Layer::create();
    _container = container;
    // A bottom-left anchor makes the container's position equal the content offset, so offset
    // (0,0) puts the container's bottom-left corner at the view's.
    _container->ignoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0.0f, 0.0f));
    _container->setPosition(Vec2(0.0f, 0.0f));
    // Runs after _container is set, because updateInset returns early without a container.
    setViewSize(size);
    setTouchEnabled(true);
    _delegate = nullptr;
    _bounceable = true;
    _clippingToBounds = true;
    _direction = Direction::BOTH;
    Layer::addChild(_container);
    return true;
}

void ScrollView::setContainer(Node* container)
{
    if (!container || container == _container)
        return;
    // Every child is removed with cleanup, not only the old container. The new container keeps
    // whatever position it already had.
    removeAllChildrenWithCleanup(true);
    _container = container;
    _container->ignoreAnchorPointForPosition(false);
    _container->setAnchorPoint(Vec2(0.0f, 0.0f));
    Layer::addChild(_container);
    // Recomputes the insets from the new container's size.
    setViewSize(_viewSize);
}

void ScrollView::setViewSize(Size size)
{
    _viewSize = size;
    Layer::setContentSize(size);
    updateInset();
}

void ScrollView::setContentSize(const Size& size)
{
    if (_container) {
        // Resizes the container, not the view; before a container exists the call does nothing.
        _container->setContentSize(size);
        updateInset();
    }
}

const Size& ScrollView::getContentSize() const
{
    return _container ? _container->getContentSize() : Layer::getContentSize();
}

void ScrollView::updateInset()
{
    if (!_container)
        return;
    // Example: a 200×200 view with a 200×600 container at scale 1 gives a margin of (40,40), a min
    // offset of (0,−400), a max inset of (40,40) and a min inset of (−40,−440).
    const Vec2 margin(_viewSize.width * kInsetRatio, _viewSize.height * kInsetRatio);
    _maxInset = maxContainerOffset() + margin;
    _minInset = minContainerOffset() - margin;
}

Vec2 ScrollView::maxContainerOffset()
{
    return Vec2(0.0f, 0.0f);
}

Vec2 ScrollView::minContainerOffset()
{
    // Uses the scaled content size, so a 600-point-tall container at scale 0.5 counts as 300.
    const Size& content = _container->getContentSize();
    return Vec2(_viewSize.width - content.width * _container->getScaleX(),
                _viewSize.height - content.height * _container->getScaleY());
}

void ScrollView::didScroll()
{
    if (_delegate)
        _delegate->scrollViewDidScroll(this);
}

void ScrollView::setContentOffset(Vec2 offset, bool animated)
{
    if (animated) {
        setContentOffsetInDuration(offset, kBounceDuration);
        return;
    }
    // Example without bounce: with min (0,−400) and max (0,0), a requested (30,−450) becomes
    // (0,−400).
    if (!_bounceable) {
        const Vec2 low = minContainerOffset();
        const Vec2 high = maxContainerOffset();
        offset.x = std::max(low.x, std::min(high.x, offset.x));
        offset.y = std::max(low.y, std::min(high.y, offset.y));
    }
    _container->setPosition(offset);
    didScroll();
}

Vec2 ScrollView::getContentOffset()
{
    return _container->getPosition();
}

void ScrollView::setContentOffsetInDuration(Vec2 offset, float dt)
{
    // The MoveTo is followed by a callback; the per-frame schedule lets the delegate hear each
    // step, and the callback unschedules it and reports the final position.
    FiniteTimeAction* move = MoveTo::create(dt, offset);
    FiniteTimeAction* done = CallFuncN::create([this](Node* node) { stoppedAnimatedScroll(node); });
    _container->runAction(Sequence::create(move, done, nullptr));
    schedule(static_cast<SEL_SCHEDULE>(&ScrollView::performedAnimatedScroll));
}

void ScrollView::performedAnimatedScroll(float /*dt*/)
{
    // A new drag stops only the per-frame reports; nothing here stops the MoveTo, which ends
    // through its own callback.
    if (_dragging) {
        unschedule(static_cast<SEL_SCHEDULE>(&ScrollView::performedAnimatedScroll));
        return;
    }
    didScroll();
}

void ScrollView::stoppedAnimatedScroll(Node* /*node*/)
{
    unschedule(static_cast<SEL_SCHEDULE>(&ScrollView::performedAnimatedScroll));
    didScroll();
}

void ScrollView::relocateContainer(bool animated)
{
    // Only the axes the direction allows are clamped, so NONE moves nothing; when the offset is
    // already in range no move is made and the delegate hears nothing.
    const Vec2 old = _container->getPosition();
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    Vec2 target = old;
    // A container smaller than the view rests at the near end.
    if (_direction == Direction::BOTH || _direction == Direction::HORIZONTAL)
        target.x = std::min(high.x, std::max(low.x, target.x));
    if (_direction == Direction::BOTH || _direction == Direction::VERTICAL)
        target.y = std::min(high.y, std::max(low.y, target.y));
    if (target != old)
        setContentOffset(target, animated);
}

void ScrollView::deaccelerateScrolling(float /*dt*/)
{
    if (_dragging) {
        unschedule(static_cast<SEL_SCHEDULE>(&ScrollView::deaccelerateScrolling));
        return;
    }
    // The position takes the current step before the step decays. Example: a release step of
    // (0,20) moves 20, then 19, then 18.05, and the slow test ends momentum after 59 frames
    // (20×0.95^59 ≈ 0.97).
    const Vec2 position = _container->getPosition() + _scrollDistance;
    // While bounceable, the limits are the insets, so momentum may carry the container up to 20%
    // of the view past its ends.
    const Vec2 high = _bounceable ? _maxInset : maxContainerOffset();
    const Vec2 low = _bounceable ? _minInset : minContainerOffset();
    _scrollDistance = _scrollDistance * kDecelerationRate;
    setContentOffset(position);
    const bool vertical = _direction == Direction::BOTH || _direction == Direction::VERTICAL;
    const bool horizontal = _direction == Direction::BOTH || _direction == Direction::HORIZONTAL;
    const bool slow =
        std::fabs(_scrollDistance.x) <= kDecelerationStop && std::fabs(_scrollDistance.y) <= kDecelerationStop;
    // Reaching or passing a limit on a scrolled axis also ends momentum; the animated relocate
    // then springs the container back inside its bounds.
    if (slow || (vertical && (position.y >= high.y || position.y <= low.y)) ||
        (horizontal && (position.x >= high.x || position.x <= low.x))) {
        unschedule(static_cast<SEL_SCHEDULE>(&ScrollView::deaccelerateScrolling));
        relocateContainer(true);
    }
}

Rect ScrollView::getViewRect() const
{
    // Both corners are taken to world space, and min and fabs rebuild the rectangle, so a flipped
    // ancestor still gives a positive size.
    const Vec2 origin = convertToWorldSpace(Vec2(0.0f, 0.0f));
    const Vec2 corner = convertToWorldSpace(Vec2(_viewSize.width, _viewSize.height));
    return Rect(std::min(origin.x, corner.x), std::min(origin.y, corner.y), std::fabs(corner.x - origin.x),
                std::fabs(corner.y - origin.y));
}

void ScrollView::setTouchEnabled(bool enabled)
{
    // Switching on a view that is already on keeps a drag in progress.
    if (enabled == isTouchEnabled())
        return;
    if (enabled) {
        _touchListener = EventListenerTouchOneByOne::create();
        // Not swallowing lets other listeners still receive touches that start inside the view.
        _touchListener->setSwallowTouches(false);
        _touchListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        _touchListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        _touchListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        _touchListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        _eventDispatcher->addEventListenerWithSceneGraphPriority(_touchListener, this);
    } else {
        _eventDispatcher->removeEventListener(_touchListener);
        _touchListener = nullptr;
        // Clears the drag state so no touch stays recorded once the listener is gone.
        dropDrag();
    }
}

void ScrollView::dropDrag()
{
    _dragging = false;
    _touchMoved = false;
    _touches.clear();
}

bool ScrollView::onTouchBegan(Touch* touch, Event* /*event*/)
{
    // Only the view's own visibility counts here, not its ancestors'.
    if (!isVisible() || _touchMoved || !_touches.empty())
        return false;
    if (!getViewRect().containsPoint(touch->getLocation()))
        return false;
    // At most one touch is held; a second finger is refused by the _touches check until the first
    // ends. Clearing _scrollDistance keeps an old momentum step from being reused.
    _touches.push_back(touch);
    _touchPoint = convertTouchToNodeSpace(touch);
    _touchMoved = false;
    _dragging = true;
    _scrollDistance = Vec2(0.0f, 0.0f);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* /*event*/)
{
    if (!isVisible() || !_dragging || _touches.size() != 1 || _touches.front() != touch)
        return;
    // Example, VERTICAL: a finger going from y=100 to y=110 (10 < 14) is ignored and _touchPoint
    // stays at 100. At y=116 the drag starts with a zero step and _touchPoint becomes 116. A move
    // to 120 then scrolls by (0,4).
    const Vec2 point = convertTouchToNodeSpace(touch);
    Vec2 step = point - _touchPoint;
    float travelled = step.length();
    if (_direction == Direction::VERTICAL)
        travelled = step.y;
    else if (_direction == Direction::HORIZONTAL)
        travelled = step.x;
    if (!_touchMoved && std::fabs(travelled) < DRAG_THRESHOLD)
        return;
    // The step that crosses the threshold only starts the drag; it moves nothing.
    if (!_touchMoved)
        step = Vec2(0.0f, 0.0f);
    _touchPoint = point;
    _touchMoved = true;
    // _touchPoint has already advanced, so travel made outside the view is never applied when the
    // finger comes back.
    if (!getViewRect().containsPoint(convertToWorldSpace(point)))
        return;
    if (_direction == Direction::VERTICAL)
        step.x = 0.0f;
    else if (_direction == Direction::HORIZONTAL)
        step.y = 0.0f;
    // Only the last step is kept; it becomes the momentum after release.
    _scrollDistance = step;
    setContentOffset(_container->getPosition() + step);
}

void ScrollView::onTouchEnded(Touch* touch, Event* /*event*/)
{
    if (!isVisible())
        return;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it == _touches.end())
        return;
    // Momentum starts only if the drag passed the threshold, so a tap leaves the container where
    // it is.
    if (_touches.size() == 1 && _touchMoved)
        schedule(static_cast<SEL_SCHEDULE>(&ScrollView::deaccelerateScrolling));
    _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::onTouchCancelled(Touch* touch, Event* /*event*/)
{
    // Unlike ended, a cancel starts no momentum and no spring-back, so a container dragged past
    // its ends stays there.
    if (!isVisible())
        return;
    auto it = std::find(_touches.begin(), _touches.end(), touch);
    if (it != _touches.end())
        _touches.erase(it);
    if (_touches.empty()) {
        _dragging = false;
        _touchMoved = false;
    }
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    if (!isVisible())
        return;
    if (!_clippingToBounds) {
        Layer::visit(renderer, parentTransform, parentFlags);
        return;
    }
    // The clip follows the transform of this very pass, so drawing into a render
    // texture clips to the same place as drawing on screen.
    const AffineTransform world = AffineTransformConcat(getNodeToParentTransform(), parentTransform);
    // The view rectangle is mapped through this node's transform and the parent's, pushed around
    // the children's visit and popped after.
    renderer->pushClipRect(RectApplyAffineTransform(Rect(0.0f, 0.0f, _viewSize.width, _viewSize.height), world));
    Layer::visit(renderer, parentTransform, parentFlags);
    renderer->popClipRect();
}

}  // namespace extension
}  // namespace cocos2d
