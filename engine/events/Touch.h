#pragma once
// One finger (the mouse's left button on the desktop). View coordinates are
// design units with y down from the top; locations are design points, y up.
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class Touch : public Ref
{
public:
    Touch() = default;

    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getDelta() const;
    Vec2 getLocationInView() const { return _point; }
    Vec2 getPreviousLocationInView() const { return _prevPoint; }
    Vec2 getStartLocationInView() const { return _startPoint; }
    int getID() const { return _id; }

    /** Moves the touch to a view point; the first call also sets the start point. */
    void setTouchInfo(int id, float x, float y);

private:
    int _id = 0;
    bool _startPointCaptured = false;
    Vec2 _startPoint;
    Vec2 _point;
    Vec2 _prevPoint;
};

}  // namespace cocos2d
