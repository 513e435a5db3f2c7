#pragma once
// Actions change a node over time. The action manager calls step(dt) once per
// frame; an interval action's first step counts elapsed 0 and later steps add
// dt; it is done once elapsed >= duration. update(t) receives the progress
// 0..1. startWithTarget() resets the progress, so one instance can be run again.
#include "engine/base/Ref.h"

namespace cocos2d {

class Node;

class Action : public Ref
{
public:
    static const int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    /** The opposite action, or null where the action has none. */
    virtual Action* reverse() const { return nullptr; }
    virtual bool isDone() const { return true; }
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual void step(float dt);
    virtual void update(float time);

    Node* getTarget() const { return _target; }
    void setTarget(Node* target) { _target = target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    Action() = default;

    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action
{
public:
    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override { return nullptr; }

protected:
    float _duration = 0.0f;
};

class ActionInterval : public FiniteTimeAction
{
public:
    float getElapsed() const { return _elapsed; }
    bool isDone() const override;
    void step(float dt) override;
    void startWithTarget(Node* target) override;
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

protected:
    /** A zero duration becomes FLT_EPSILON, so such an action completes on its second step. */
    bool initWithDuration(float duration);

    float _elapsed = 0.0f;
    bool _firstTick = true;
};

class ActionInstant : public FiniteTimeAction
{
public:
    bool isDone() const override { return true; }
    /** Instant actions act at their first step. */
    void step(float dt) override;
    ActionInstant* clone() const override = 0;
    ActionInstant* reverse() const override { return nullptr; }
};

}  // namespace cocos2d
