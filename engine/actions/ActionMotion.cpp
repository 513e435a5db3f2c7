/*
 * Interval actions that drive a node's position, scale, opacity and colour from the normalized
 * time t given to update, plus an easing wrapper that reshapes t for another action. Start values
 * are read in startWithTarget, so an action must be started before its first update. MoveBy and
 * BezierBy remember the last position they set and fold any outside change into their start point,
 * so concurrent moves add up. MoveTo reuses MoveBy by computing its delta at start.
 */
#include "engine/actions/ActionMotion.h"

#include <cmath>

#include "engine/nodes/Node.h"

namespace cocos2d {

namespace {

/** Byte cast through int: out-of-range values wrap instead of being undefined. */
GLubyte wrapByte(float value)
{
    // Example: 300.0f becomes int 300, which converts to 44 as an unsigned byte; -10 becomes 246.
    return static_cast<GLubyte>(static_cast<int>(value));
}

float bezierAt(float a, float b, float c, float d, float t)
{
    // Cubic Bernstein form: t=0 gives a, t=1 gives d, and b and c pull the curve between them.
    return powf(1 - t, 3) * a + 3 * t * powf(1 - t, 2) * b + 3 * powf(t, 2) * (1 - t) * c + powf(t, 3) * d;
}
}  // namespace

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float duration, const Vec2& deltaPosition)
{
    MoveBy* action = new MoveBy();
    action->initWithDuration(duration);
    action->_positionDelta = deltaPosition;
    action->autorelease();
    return action;
}

void MoveBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _previousPosition = _startPosition = target->getPosition();
}

void MoveBy::update(float t)
{
    if (_target == nullptr)
        return;
    const Vec2 current = _target->getPosition();
    // If another action moved the node by (5,0) since the last update, the start shifts by (5,0)
    // too, so both displacements are kept.
    _startPosition = _startPosition + (current - _previousPosition);
    // Example: start (10,10), delta (100,0) and t=0.5 give (60,10).
    const Vec2 next = _startPosition + _positionDelta * t;
    _target->setPosition(next);
    _previousPosition = next;
}

MoveBy* MoveBy::clone() const
{
    return create(_duration, _positionDelta);
}
MoveBy* MoveBy::reverse() const
{
    return create(_duration, -_positionDelta);
}

MoveTo* MoveTo::create(float duration, const Vec2& position)
{
    MoveTo* action = new MoveTo();
    action->initWithDuration(duration);
    action->_endPosition = position;
    action->autorelease();
    return action;
}

void MoveTo::startWithTarget(Node* target)
{
    MoveBy::startWithTarget(target);
    // The base start runs first so the recorded start and the delta use the same position; the
    // delta is fixed here, so a restart retargets from wherever the node is then.
    _positionDelta = _endPosition - target->getPosition();
}

MoveTo* MoveTo::clone() const
{
    return create(_duration, _endPosition);
}

// ---- BezierBy ----

BezierBy* BezierBy::create(float duration, const ccBezierConfig& config)
{
    BezierBy* action = new BezierBy();
    action->initWithDuration(duration);
    action->_config = config;
    action->autorelease();
    return action;
}

void BezierBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _previousPosition = _startPosition = target->getPosition();
}

void BezierBy::update(float t)
{
    if (_target == nullptr)
        return;
    // The curve begins at 0, so x and y are offsets from _startPosition that end at endPosition
    // relative to it.
    const float x = bezierAt(0.0f, _config.controlPoint_1.x, _config.controlPoint_2.x, _config.endPosition.x, t);
    const float y = bezierAt(0.0f, _config.controlPoint_1.y, _config.controlPoint_2.y, _config.endPosition.y, t);
    const Vec2 current = _target->getPosition();
    _startPosition = _startPosition + (current - _previousPosition);
    const Vec2 next = _startPosition + Vec2(x, y);
    _target->setPosition(next);
    _previousPosition = next;
}

BezierBy* BezierBy::clone() const
{
    return create(_duration, _config);
}

// ---- ScaleTo ----

ScaleTo* ScaleTo::create(float duration, float scale)
{
    return create(duration, scale, scale);
}

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY)
{
    ScaleTo* action = new ScaleTo();
    action->initWithDuration(duration);
    action->_endScaleX = scaleX;
    action->_endScaleY = scaleY;
    action->autorelease();
    return action;
}

void ScaleTo::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _startScaleX = target->getScaleX();
    _startScaleY = target->getScaleY();
    // Deltas are fixed at start, so scale follows start + delta*t and reaches the end values
    // exactly at t=1.
    _deltaX = _endScaleX - _startScaleX;
    _deltaY = _endScaleY - _startScaleY;
}

void ScaleTo::update(float t)
{
    if (_target == nullptr)
        return;
    _target->setScaleX(_startScaleX + _deltaX * t);
    _target->setScaleY(_startScaleY + _deltaY * t);
}

ScaleTo* ScaleTo::clone() const
{
    return create(_duration, _endScaleX, _endScaleY);
}

// ---- FadeIn / FadeOut ----

FadeIn* FadeIn::create(float duration)
{
    FadeIn* action = new FadeIn();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void FadeIn::update(float t)
{
    // Example: t=0.5 gives 127.5, truncated to 127.
    if (_target != nullptr)
        _target->setOpacity(static_cast<GLubyte>(255 * t));
}

FadeIn* FadeIn::clone() const
{
    return create(_duration);
}
ActionInterval* FadeIn::reverse() const
{
    return FadeOut::create(_duration);
}

FadeOut* FadeOut::create(float duration)
{
    FadeOut* action = new FadeOut();
    action->initWithDuration(duration);
    action->autorelease();
    return action;
}

void FadeOut::update(float t)
{
    if (_target != nullptr)
        _target->setOpacity(static_cast<GLubyte>(255 * (1 - t)));
}

FadeOut* FadeOut::clone() const
{
    return create(_duration);
}
ActionInterval* FadeOut::reverse() const
{
    return FadeIn::create(_duration);
}

// ---- TintBy ----

TintBy* TintBy::create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue)
{
    TintBy* action = new TintBy();
    action->initWithDuration(duration);
    action->_deltaR = deltaRed;
    action->_deltaG = deltaGreen;
    action->_deltaB = deltaBlue;
    action->autorelease();
    return action;
}

void TintBy::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const Color3B color = target->getColor();
    _fromR = color.r;
    _fromG = color.g;
    _fromB = color.b;
}

void TintBy::update(float t)
{
    if (_target == nullptr)
        return;
    // Example: a channel starting at 250 with delta 20 gives 270 at t=1, which wraps to 14 rather
    // than stopping at 255.
    _target->setColor(
        Color3B(wrapByte(_fromR + _deltaR * t), wrapByte(_fromG + _deltaG * t), wrapByte(_fromB + _deltaB * t)));
}

TintBy* TintBy::clone() const
{
    return create(_duration, _deltaR, _deltaG, _deltaB);
}

TintBy* TintBy::reverse() const
{
    // The reverse negates each delta and starts from the colour at its own start, not from where
    // this action ended.
    return create(_duration, static_cast<GLshort>(-_deltaR), static_cast<GLshort>(-_deltaG),
                  static_cast<GLshort>(-_deltaB));
}

// ---- EaseOut ----

EaseOut* EaseOut::create(ActionInterval* action, float rate)
{
    EaseOut* ease = new EaseOut();
    ease->initWithDuration(action->getDuration());
    ease->_inner = action;
    // The wrapper holds the inner action until its destructor; the duration is copied once, so
    // later changes to the inner duration are not seen.
    action->retain();
    ease->_rate = rate;
    ease->autorelease();
    return ease;
}

EaseOut::~EaseOut()
{
    CC_SAFE_RELEASE(_inner);
}

void EaseOut::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void EaseOut::stop()
{
    _inner->stop();
    ActionInterval::stop();
}

void EaseOut::update(float t)
{
    // Example: rate 2 at t=0.25 passes 0.5, so the inner action runs ahead early and slows near
    // the end; t=0 and t=1 map to themselves.
    _inner->update(powf(t, 1.0f / _rate));
}

EaseOut* EaseOut::clone() const
{
    return create(_inner->clone(), _rate);
}

EaseOut* EaseOut::reverse() const
{
    ActionInterval* inner = _inner->reverse();
    // The reversed wrapper uses the inverse rate, so rate 2 becomes 0.5 and the inner reverse gets
    // t squared; with no inner reverse it returns null.
    return inner != nullptr ? create(inner, 1.0f / _rate) : nullptr;
}

}  // namespace cocos2d
