/*
 * Base behaviour of actions: a plain action only records its target, an interval action turns each
 * frame's dt into a clamped progress passed to update(), and an instant action applies update(1)
 * on its first step.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cfloat>

namespace cocos2d {

void Action::startWithTarget(Node* target)
{
    _originalTarget = _target = target;
}

void Action::stop()
{
    _target = nullptr;
}
void Action::step(float) {}
void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration)
{
    _duration = duration == 0.0f ? FLT_EPSILON : duration;
    _elapsed = 0.0f;
    _firstTick = true;
    return true;
}

bool ActionInterval::isDone() const
{
    return _elapsed >= _duration;
}

void ActionInterval::step(float dt)
{
    if (_firstTick) {
        _firstTick = false;
        // The first step counts elapsed as 0 whatever dt is, so the action always begins at
        // progress 0.
        _elapsed = 0.0f;
    } else {
        _elapsed += dt;
    }
    update(std::max(0.0f, std::min(1.0f, _elapsed / std::max(_duration, FLT_EPSILON))));
}

void ActionInterval::startWithTarget(Node* target)
{
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0.0f;
    _firstTick = true;
}

void ActionInstant::step(float)
{
    update(1.0f);
}

}  // namespace cocos2d
