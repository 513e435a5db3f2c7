/*
 * Draws part of a sprite as a bar that grows with a percentage. The timer retains its sprite,
 * takes its content size from it, and passes colour and opacity on to it. At draw time it asks
 * shownFraction for the visible part as fractions of the sprite. It then maps that part into the
 * sprite's texture rectangle and its own content size, and hands one textured quad to the
 * renderer.
 */
#include "engine/misc/ProgressTimer.h"

#include <algorithm>

#include "engine/nodes/Sprite.h"
#include "engine/render/Renderer.h"

namespace cocos2d {

ProgressTimer* ProgressTimer::create(Sprite* sprite)
{
    ProgressTimer* timer = new ProgressTimer();
    if (timer->initWithSprite(sprite)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

bool ProgressTimer::initWithSprite(Sprite* sprite)
{
    if (!Node::init())
        return false;
    _percentage = 0.0f;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    _type = Type::BAR;
    // With the midpoint at the centre and both change rates 1, the bar grows outward from the
    // centre on both axes: at 50% it shows the central half of each axis.
    setMidpoint(Vec2(0.5f, 0.5f));
    setBarChangeRate(Vec2(1.0f, 1.0f));
    setSprite(sprite);
    return true;
}

ProgressTimer::~ProgressTimer()
{
    if (_sprite)
        _sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    if (sprite == _sprite)
        return;
    // The new sprite is retained before the old one is released. With no sprite the content size
    // falls to zero.
    if (sprite)
        sprite->retain();
    if (_sprite)
        _sprite->release();
    _sprite = sprite;
    setContentSize(_sprite ? _sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage)
{
    // Out-of-range input is clamped, so 150 becomes 100 and -5 becomes 0.
    _percentage = std::max(0.0f, std::min(100.0f, percentage));
}

void ProgressTimer::setMidpoint(const Vec2& point)
{
    _midpoint = Vec2(std::max(0.0f, std::min(1.0f, point.x)), std::max(0.0f, std::min(1.0f, point.y)));
}

void ProgressTimer::setColor(const Color3B& color)
{
    Node::setColor(color);
    if (_sprite)
        _sprite->setColor(color);
}

const Color3B& ProgressTimer::getColor() const
{
    // The getter reads the sprite's colour when there is one, matching setColor, which writes
    // both.
    return _sprite ? _sprite->getColor() : Node::getColor();
}

void ProgressTimer::setOpacity(GLubyte opacity)
{
    Node::setOpacity(opacity);
    if (_sprite)
        _sprite->setOpacity(opacity);
}

GLubyte ProgressTimer::getOpacity() const
{
    return _sprite ? _sprite->getOpacity() : Node::getOpacity();
}

Rect ProgressTimer::shownFraction() const
{
    // Along an axis with change rate 1 the shown length is the percentage; with
    // rate 0 the whole axis shows. The part is centred on the midpoint and slid
    // back inside the sprite where it would stick out.
    const float alpha = _percentage / 100.0f;
    // For example, rate (1, 0) at 40% gives half (0.2, 0.5). With midpoint (0, 0.5), low.x is
    // -0.2, so the part slides right to cover 0..0.4, while y covers all of 0..1: a bar filling
    // from the left.
    const Vec2 half((1.0f - _barChangeRate.x + alpha * _barChangeRate.x) * 0.5f,
                    (1.0f - _barChangeRate.y + alpha * _barChangeRate.y) * 0.5f);
    Vec2 low = _midpoint - half;
    Vec2 high = _midpoint + half;
    if (low.x < 0.0f) {
        high.x -= low.x;
        low.x = 0.0f;
    }
    if (high.x > 1.0f) {
        low.x -= high.x - 1.0f;
        high.x = 1.0f;
    }
    if (low.y < 0.0f) {
        high.y -= low.y;
        low.y = 0.0f;
    }
    if (high.y > 1.0f) {
        low.y -= high.y - 1.0f;
        high.y = 1.0f;
    }
    return Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void ProgressTimer::draw(Renderer* renderer, const AffineTransform& transform, uint32_t /*flags*/)
{
    if (!_sprite || !_sprite->getTexture())
        return;
    const Rect shown = shownFraction();
    // At 0% with a change rate of 1, that axis has zero length, so nothing is drawn.
    if (shown.size.width <= 0.0f || shown.size.height <= 0.0f)
        return;
    // The source rectangle flips y. For example, a shown part from 0 to 0.4 of a texture rectangle
    // at y 100 with height 50 starts at 100 + 0.6 * 50 = 130 and is 20 high.
    const Rect& whole = _sprite->getTextureRect();
    // Texture rows run downward, the node's y upward.
    const Rect source(whole.origin.x + shown.origin.x * whole.size.width,
                      whole.origin.y + (1.0f - shown.getMaxY()) * whole.size.height,
                      shown.size.width * whole.size.width, shown.size.height * whole.size.height);
    const Size quad(shown.size.width * _contentSize.width, shown.size.height * _contentSize.height);
    // The quad is offset by the shown part's position within the content size and then placed by
    // the node's transform, so the part sits where it would in the whole sprite.
    const AffineTransform at =
        AffineTransformConcat(AffineTransformMake(1.0f, 0.0f, 0.0f, 1.0f, shown.origin.x * _contentSize.width,
                                                  shown.origin.y * _contentSize.height),
                              transform);
    // The tint uses the node's displayed colour and opacity, which setColor and setOpacity also
    // write on the node itself.
    renderer->drawTexture(_sprite->getTexture(), source, quad, at, Color4B(getDisplayedColor(), getDisplayedOpacity()));
}

}  // namespace cocos2d
