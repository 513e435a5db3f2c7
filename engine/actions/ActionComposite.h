#pragma once
// Actions made of actions: Sequence, Spawn, Repeat, RepeatForever, and DelayTime.
#include "engine/actions/Action.h"
#include "engine/base/Vector.h"

namespace cocos2d {

/**
 * Runs actions one after another. Built as a left-nested chain of pairs. A step
 * that jumps past sub-actions still runs each of them to its end, in order, so
 * a CallFunc inside is never skipped.
 */
class Sequence : public ActionInterval
{
public:
    /** A null-terminated list of actions. */
    static Sequence* create(FiniteTimeAction* action1, ...) __attribute__((sentinel));
    static Sequence* create(const Vector<FiniteTimeAction*>& actions);
    static Sequence* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Sequence* clone() const override;
    Sequence* reverse() const override;

protected:
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    FiniteTimeAction* _actions[2] = {nullptr, nullptr};
    float _split = 0.0f;
    int _last = -1;
};

/** Runs actions side by side; the shorter ones are padded with a delay. */
class Spawn : public ActionInterval
{
public:
    static Spawn* create(FiniteTimeAction* action1, ...) __attribute__((sentinel));
    static Spawn* createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Spawn* clone() const override;

protected:
    bool initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two);

    FiniteTimeAction* _one = nullptr;
    FiniteTimeAction* _two = nullptr;
};

/** Runs an action an exact number of times; lasts times x the inner duration. */
class Repeat : public ActionInterval
{
public:
    static Repeat* create(FiniteTimeAction* action, unsigned int times);
    ~Repeat() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    bool isDone() const override;
    Repeat* clone() const override;

protected:
    unsigned int _times = 0;
    unsigned int _total = 0;
    float _nextDt = 0.0f;
    bool _actionInstant = false;
    FiniteTimeAction* _innerAction = nullptr;
};

/** Restarts its action whenever it ends, carrying the time past the end into the next run. */
class RepeatForever : public ActionInterval
{
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;

protected:
    ActionInterval* _innerAction = nullptr;
};

class DelayTime : public ActionInterval
{
public:
    static DelayTime* create(float d);
    void update(float t) override;
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace cocos2d
