#pragma once
// Interval actions that move, scale, fade and tint a node.
#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace cocos2d {

/** Moves by a displacement. Stackable: moves made by others meanwhile are kept, so moves add up. */
class MoveBy : public ActionInterval
{
public:
    static MoveBy* create(float duration, const Vec2& deltaPosition);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

protected:
    Vec2 _positionDelta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

/** Moves to a position: a MoveBy of (end - position at start), stackable likewise. */
class MoveTo : public MoveBy
{
public:
    static MoveTo* create(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override;

protected:
    Vec2 _endPosition;
};

struct ccBezierConfig {
    Vec2 endPosition;
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
};

/** A cubic Bezier from the start position through two control points to start + end; stackable. */
class BezierBy : public ActionInterval
{
public:
    static BezierBy* create(float duration, const ccBezierConfig& config);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    BezierBy* clone() const override;

protected:
    ccBezierConfig _config;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class ScaleTo : public ActionInterval
{
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float _startScaleX = 1.0f, _startScaleY = 1.0f;
    float _endScaleX = 1.0f, _endScaleY = 1.0f;
    float _deltaX = 0.0f, _deltaY = 0.0f;
};

/** Sets the opacity to 255*t whatever it was; the target's own opacity only. */
class FadeIn : public ActionInterval
{
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* clone() const override;
    ActionInterval* reverse() const override;
};

/** Sets the opacity to 255*(1-t) whatever it was. */
class FadeOut : public ActionInterval
{
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* clone() const override;
    ActionInterval* reverse() const override;
};

/** Adds to the colour at start: channel = (byte)(from + delta*t), unclamped. */
class TintBy : public ActionInterval
{
public:
    static TintBy* create(float duration, GLshort deltaRed, GLshort deltaGreen, GLshort deltaBlue);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintBy* clone() const override;
    TintBy* reverse() const override;

protected:
    GLshort _deltaR = 0, _deltaG = 0, _deltaB = 0;
    GLshort _fromR = 0, _fromG = 0, _fromB = 0;
};

/** Eases the inner action out: it gets update(t^(1/rate)). */
class EaseOut : public ActionInterval
{
public:
    static EaseOut* create(ActionInterval* action, float rate);
    ~EaseOut() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    EaseOut* clone() const override;
    EaseOut* reverse() const override;

protected:
    ActionInterval* _inner = nullptr;
    float _rate = 1.0f;
};

}  // namespace cocos2d
