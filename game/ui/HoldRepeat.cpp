/*
 * Times a held press. advance adds the frame time and reports a step once the wait is reached,
 * stepTaken restarts the timer and shortens the wait, and reset clears all three fields.
 */
#include "game/ui/HoldRepeat.h"

#include "engine/cocos2d.h"

namespace {
constexpr float firstInterval = 0.5f;
constexpr double intervalStep = 0.06;
constexpr double shortestInterval = 0.05;
constexpr float scrollDistance = 40.0f;
}  // namespace

bool HoldRepeat::advance(float dt)
{
    repeatTimer += dt;
    return repeatTimer >= repeatInterval;
}

void HoldRepeat::stepTaken()
{
    repeatTimer = 0.0f;
    firstStepDue = false;
    // An interval of zero means no step since reset: the waits then go 0.5, 0.44, 0.38 … 0.08,
    // then 0.05 from there on.
    if (repeatInterval <= 0.0f) {
        repeatInterval = firstInterval;
        return;
    }
    double next = repeatInterval - intervalStep;
    if (next < shortestInterval)
        next = shortestInterval;
    repeatInterval = static_cast<float>(next);
}

void HoldRepeat::reset()
{
    repeatTimer = 0.0f;
    repeatInterval = 0.0f;
    firstStepDue = false;
}

bool HoldRepeat::isScrolling(const cocos2d::Touch* touch)
{
    return touch->getLocation().distance(touch->getStartLocation()) > scrollDistance;
}
