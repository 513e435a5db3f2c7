/*
 * Keeps one Element per target holding that target's actions in start order, in a vector for
 * stepping order and a map for lookup. update walks the vector, steps each action and removes
 * those that finish. Removals made during a step are deferred: a retired element leaves the map at
 * once but is freed only in sweep, and a running action removed by its own step gets an extra
 * retain that update drops afterward. actionIndex is adjusted on removal so the loop neither skips
 * nor repeats an action.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/nodes/Node.h"

namespace cocos2d {

ActionManager::ActionManager()
{
    _elements.reserve(256);
    _byTarget.reserve(256);
}

ActionManager::~ActionManager()
{
    removeAllActions();
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    auto it = _byTarget.find(target);
    return it == _byTarget.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused)
{
    if (action == nullptr || target == nullptr)
        return;
    Element* element = find(target);
    if (element == nullptr) {
        // A new element starts alive, at actionIndex 0, with no current action; the target is
        // retained so it outlives its actions until sweep releases it.
        element = new Element{target, {}, paused, false, 0, nullptr, false};
        element->actions.reserve(4);
        target->retain();
        _elements.push_back(element);
        _byTarget[target] = element;
    }
    // Adding the same action twice to one target is ignored, so it is retained and started only
    // once.
    if (std::find(element->actions.begin(), element->actions.end(), action) != element->actions.end())
        return;
    action->retain();
    element->actions.push_back(action);
    action->startWithTarget(target);
}

void ActionManager::retire(Element* element)
{
    // The element leaves the lookup at once; its memory and the target's reference go in the sweep,
    // which waits while a step is running so the stepping code never sees it vanish.
    _byTarget.erase(element->target);
    element->dead = true;
    _needsSweep = true;
    if (!_updating)
        sweep();
}

void ActionManager::sweep()
{
    if (!_needsSweep)
        return;
    _needsSweep = false;
    std::vector<Element*> dead;
    // alive points at the first dead element; the dead tail is copied out before the erase so it
    // can still be freed.
    auto alive = std::partition(_elements.begin(), _elements.end(), [](const Element* e) { return !e->dead; });
    dead.assign(alive, _elements.end());
    _elements.erase(alive, _elements.end());
    for (Element* element : dead) {
        for (Action* action : element->actions)
            action->release();
        // The target pointer is saved first because the element is deleted before the target's
        // reference is dropped.
        Node* target = element->target;
        delete element;
        target->release();
    }
}

void ActionManager::removeAllActions()
{
    // Targets are gathered first because each removal retires an element and, outside a step,
    // sweeps _elements, which would disturb a loop over it.
    std::vector<Node*> targets;
    for (Element* element : _elements) {
        if (!element->dead)
            targets.push_back(element->target);
    }
    for (Node* target : targets)
        removeAllActionsFromTarget(target);
}

void ActionManager::removeAllActionsFromTarget(Node* target)
{
    Element* element = find(target);
    if (element == nullptr)
        return;
    // The extra retain is taken once, and only while the list still holds the current action,
    // matching the single release update makes after the step.
    if (element->currentAction != nullptr && !element->currentActionSalvaged &&
        std::find(element->actions.begin(), element->actions.end(), element->currentAction) != element->actions.end()) {
        // Keep the running action alive until its step returns.
        element->currentAction->retain();
        element->currentActionSalvaged = true;
    }
    std::vector<Action*> actions;
    // Swapping empties the list before any release, so nothing reached through a release sees
    // stale entries; actionIndex -1 ends update's inner loop for this element.
    actions.swap(element->actions);
    element->actionIndex = -1;
    for (Action* action : actions)
        action->release();
    retire(element);
}

void ActionManager::removeActionAt(Element* element, size_t index)
{
    Action* action = element->actions[index];
    // Without this retain, the release below could free the action while its own step is still
    // running.
    if (action == element->currentAction && !element->currentActionSalvaged) {
        action->retain();
        element->currentActionSalvaged = true;
    }
    element->actions.erase(element->actions.begin() + static_cast<long>(index));
    action->release();
    // Example: while index 2 is stepping, removing index 1 shifts the current action to 1;
    // decrementing to 1 lets the loop's increment resume at 2, the next unvisited action.
    if (element->actionIndex >= static_cast<long>(index))
        element->actionIndex--;
    // An element whose last action is gone is retired, so no target keeps an empty entry.
    if (element->actions.empty())
        retire(element);
}

void ActionManager::removeAction(Action* action)
{
    if (action == nullptr)
        return;
    Element* element = find(action->getOriginalTarget());
    if (element == nullptr)
        return;
    auto it = std::find(element->actions.begin(), element->actions.end(), action);
    if (it != element->actions.end())
        removeActionAt(element, static_cast<size_t>(it - element->actions.begin()));
}

void ActionManager::removeActionByTag(int tag, Node* target)
{
    Element* element = find(target);
    if (element == nullptr)
        return;
    for (size_t i = 0; i < element->actions.size(); ++i) {
        // Only the first matching action is removed.
        if (element->actions[i]->getTag() == tag && element->actions[i]->getOriginalTarget() == target) {
            removeActionAt(element, i);
            return;
        }
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const
{
    Element* element = find(target);
    if (element == nullptr)
        return nullptr;
    for (Action* action : element->actions) {
        if (action->getTag() == tag)
            return action;
    }
    return nullptr;
}

ssize_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const
{
    Element* element = find(target);
    return element == nullptr ? 0 : static_cast<ssize_t>(element->actions.size());
}

void ActionManager::pauseTarget(Node* target)
{
    // A target with no element is ignored here; a later addAction uses its own paused argument
    // instead.
    if (Element* element = find(target))
        element->paused = true;
}

void ActionManager::resumeTarget(Node* target)
{
    if (Element* element = find(target))
        element->paused = false;
}

void ActionManager::update(float dt)
{
    _updating = true;
    // Targets and actions added during the step join it (they get their first, zero-time step now).
    for (size_t e = 0; e < _elements.size(); ++e) {
        Element* element = _elements[e];
        _currentTarget = element;
        if (element->dead || element->paused)
            continue;
        for (element->actionIndex = 0;
             element->actionIndex >= 0 && element->actionIndex < static_cast<long>(element->actions.size());
             element->actionIndex++) {
            Action* action = element->actions[static_cast<size_t>(element->actionIndex)];
            element->currentAction = action;
            element->currentActionSalvaged = false;
            action->step(dt);
            // Salvaged means a removal took an extra retain for this step; the action is already
            // out of the list, so only that retain is dropped.
            if (element->currentActionSalvaged) {
                // Removed during its own step: it was kept alive for the step's sake only.
                element->currentAction = nullptr;
                action->release();
            } else if (action->isDone()) {
                // stop runs before removal, and currentAction is cleared first so removeActionAt
                // takes no salvage retain for an action no longer mid-step.
                action->stop();
                element->currentAction = nullptr;
                removeAction(action);
            }
            element->currentAction = nullptr;
            // A retired element has an empty list; breaking stops any further use of it before
            // sweep frees it.
            if (element->dead)
                break;
        }
    }
    _currentTarget = nullptr;
    _updating = false;
    // Elements retired during the step are freed only here, after all stepping code has returned.
    sweep();
}

}  // namespace cocos2d
