#pragma once

namespace cocos2d {
class Touch;
}

// The cadence of press-and-hold buying, shared by the party and shop panels:
// a press makes the next frame buy at once, then the waits shrink from 0.5 s
// by 0.06 s a step down to 0.05 s. The step runs on every frame, held or not,
// so a panel left open with no release has already reached the short wait.
class HoldRepeat
{
public:
    // A press: the timer jumps past any interval, so the next frame buys.
    void press()
    {
        repeatTimer = 1.0f;
        firstStepDue = true;
    }
    // Grows the timer by dt; true when a repeat step is due.
    bool advance(float dt);
    // After the step's purchases: the timer restarts and the wait shrinks.
    void stepTaken();
    // A release, a long drag or a cancel: the next press starts from 0.5 s again.
    void reset();
    // A release that comes before the press's first step (a click whose press
    // and release reach the game in one frame) still owes that step.
    bool owesFirstStep() const { return firstStepDue; }
    // A finger that has gone more than 40 points from where it started is
    // scrolling the list, which ends every hold.
    static bool isScrolling(const cocos2d::Touch* touch);

    float repeatTimer = 0.0f;
    float repeatInterval = 0.0f;
    bool firstStepDue = false;
};
