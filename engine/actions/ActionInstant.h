#pragma once
// Actions that act at once: show, hide, call a function.
#include <functional>

#include "engine/actions/Action.h"

namespace cocos2d {

class Show : public ActionInstant
{
public:
    static Show* create();
    void update(float time) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

class Hide : public ActionInstant
{
public:
    static Hide* create();
    void update(float time) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

/**
 * Calls a function (a lambda, or a member bound with CC_CALLBACK_0 and any extra arguments).
 * The node it runs on and that node's ancestors are safe to name: the call stops when they
 * leave. Any other node it names may be gone by the time it runs: hold it as a WeakRef.
 */
class CallFunc : public ActionInstant
{
public:
    static CallFunc* create(const std::function<void()>& func);
    void update(float time) override;
    virtual void execute();
    CallFunc* clone() const override;

protected:
    std::function<void()> _function;
};

/** Calls a function with the node the action runs on. */
class CallFuncN : public CallFunc
{
public:
    static CallFuncN* create(const std::function<void(Node*)>& func);
    void execute() override;
    CallFuncN* clone() const override;

protected:
    std::function<void(Node*)> _functionN;
};

}  // namespace cocos2d
