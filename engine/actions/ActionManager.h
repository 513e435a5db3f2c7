#pragma once
// Steps every running action once a frame, target by target in order of first
// use, each target's actions in order of starting. Holding an action retains
// its target. Removing actions from inside a running action's callback is safe.
#include <sys/types.h>

#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace cocos2d {

class Action;
class Node;

class ActionManager : public Ref
{
public:
    ActionManager();
    ~ActionManager() override;

    /** Starts the action on the target; a paused one waits for resumeTarget. */
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    ssize_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Element {
        Node* target;
        std::vector<Action*> actions;
        bool paused;
        bool dead;
        long actionIndex;
        Action* currentAction;
        bool currentActionSalvaged;
    };

    Element* find(const Node* target) const;
    void removeActionAt(Element* element, size_t index);
    void retire(Element* element);
    void sweep();

    std::vector<Element*> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    Element* _currentTarget = nullptr;
    bool _updating = false;
    bool _needsSweep = false;
};

}  // namespace cocos2d
