/*
 * Instant actions that set a node's visibility or call a stored function. Each create builds with
 * new and returns the object autoreleased through one helper. clone makes a fresh instance from
 * the stored function, or from nothing for Show and Hide, which reverse into each other. CallFuncN
 * stores its own function and overrides execute, so the inherited update calls it with the target.
 */
#include "engine/actions/ActionInstant.h"

#include "engine/nodes/Node.h"

namespace cocos2d {

namespace {
template <class T>
T* autoreleased(T* action)
{
    action->autorelease();
    return action;
}
}  // namespace

Show* Show::create()
{
    return autoreleased(new Show());
}
void Show::update(float)
{
    if (_target != nullptr)
        _target->setVisible(true);
}
Show* Show::clone() const
{
    return create();
}
ActionInstant* Show::reverse() const
{
    return Hide::create();
}

Hide* Hide::create()
{
    return autoreleased(new Hide());
}
void Hide::update(float)
{
    if (_target != nullptr)
        _target->setVisible(false);
}
Hide* Hide::clone() const
{
    return create();
}
ActionInstant* Hide::reverse() const
{
    return Show::create();
}

CallFunc* CallFunc::create(const std::function<void()>& func)
{
    CallFunc* action = new CallFunc();
    action->_function = func;
    return autoreleased(action);
}

// The time is ignored; the call goes through the virtual execute, which is how CallFuncN
// substitutes its own function.
void CallFunc::update(float)
{
    execute();
}

void CallFunc::execute()
{
    if (_function)
        _function();
}

CallFunc* CallFunc::clone() const
{
    return create(_function);
}

CallFuncN* CallFuncN::create(const std::function<void(Node*)>& func)
{
    CallFuncN* action = new CallFuncN();
    action->_functionN = func;
    return autoreleased(action);
}

void CallFuncN::execute()
{
    if (_functionN)
        _functionN(_target);
}

CallFuncN* CallFuncN::clone() const
{
    return create(_functionN);
}

}  // namespace cocos2d
