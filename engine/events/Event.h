#pragma once
// Events handed to listeners.
#include <vector>

#include "engine/base/Ref.h"

namespace cocos2d {

class Node;
class Touch;

class Event : public Ref
{
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };

    explicit Event(Type type) : _type(type) {}
    Type getType() const { return _type; }
    /** No listener after the current one gets this event. */
    void stopPropagation() { _isStopped = true; }
    bool isStopped() const { return _isStopped; }
    /** The node of the listener being called (null for fixed-priority listeners). */
    Node* getCurrentTarget() const { return _currentTarget; }
    void setCurrentTarget(Node* target) { _currentTarget = target; }

private:
    Type _type;
    bool _isStopped = false;
    Node* _currentTarget = nullptr;
};

class EventTouch : public Event
{
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch() : Event(Type::TOUCH) {}
    EventCode getEventCode() const { return _eventCode; }
    void setEventCode(EventCode code) { _eventCode = code; }
    const std::vector<Touch*>& getTouches() const { return _touches; }
    void setTouches(const std::vector<Touch*>& touches) { _touches = touches; }

private:
    EventCode _eventCode = EventCode::BEGAN;
    std::vector<Touch*> _touches;
};

}  // namespace cocos2d
