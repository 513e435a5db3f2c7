#pragma once
// Shows part of a sprite as a progress bar. Only the bar type is built: the
// shown part grows from the midpoint along the axes given by the change rate.
#include "engine/nodes/Node.h"

namespace cocos2d {

class Sprite;

class ProgressTimer : public Node
{
public:
    enum class Type { BAR };

    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setType(Type type) { _type = type; }
    Type getType() const { return _type; }
    /** 0 to 100; values outside are clamped. */
    void setPercentage(float percentage);
    float getPercentage() const { return _percentage; }
    void setMidpoint(const Vec2& point);
    const Vec2& getMidpoint() const { return _midpoint; }
    void setBarChangeRate(const Vec2& rate) { _barChangeRate = rate; }
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);

    /** Colour and opacity belong to the sprite that is drawn. */
    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;
    void setOpacity(GLubyte opacity) override;
    GLubyte getOpacity() const override;

    /** The shown part as fractions of the sprite (0..1 on each axis). */
    Rect shownFraction() const;

    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ProgressTimer() = default;
    ~ProgressTimer() override;

    Type _type = Type::BAR;
    float _percentage = 0.0f;
    Vec2 _midpoint;
    Vec2 _barChangeRate;
    Sprite* _sprite = nullptr;
};

}  // namespace cocos2d
