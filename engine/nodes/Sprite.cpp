/*
 * Creates and sets up sprites: each factory hands a fresh sprite to one init path, and every path
 * ends in initWithTexture, which centres the anchor, takes the texture and makes the content size
 * the rectangle's size. The sprite holds a retain on its texture, dropped when the texture is
 * swapped or the sprite is destroyed, and draw shows that rectangle with the displayed colour and
 * opacity.
 */
#include "engine/nodes/Sprite.h"

#include "engine/nodes/SpriteFrame.h"
#include "engine/platform/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace cocos2d {

namespace {
// Runs init on a new sprite and autoreleases it on success; on failure it deletes the sprite and
// answers null, so every factory follows the same rule.
template <class Init>
Sprite* made(Sprite* sprite, Init init)
{
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

// The whole texture as a rectangle from its origin; a null texture gives an empty rectangle, so
// the sprite's content size becomes zero.
Rect wholeRect(Texture2D* texture)
{
    if (texture == nullptr)
        return Rect::ZERO;
    const Size size = texture->getContentSize();
    return Rect(0, 0, size.width, size.height);
}
}  // namespace

Sprite* Sprite::create()
{
    return made(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename)
{
    return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::create(const std::string& filename, const Rect& rect)
{
    return made(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture)
{
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect)
{
    return made(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame)
{
    return made(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::~Sprite()
{
    CC_SAFE_RELEASE(_texture);
}

bool Sprite::init()
{
    // A sprite with no texture and an empty rectangle: init succeeds, but draw shows nothing until
    // a texture is set.
    return initWithTexture(nullptr, Rect::ZERO);
}

bool Sprite::initWithFile(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    return initWithTexture(texture, wholeRect(texture));
}

bool Sprite::initWithFile(const std::string& filename, const Rect& rect)
{
    // Unlike the one-argument form, the given rectangle is used as is, whatever addImage answers.
    return initWithTexture(Director::getInstance()->getTextureCache()->addImage(filename), rect);
}

bool Sprite::initWithTexture(Texture2D* texture)
{
    return initWithTexture(texture, wholeRect(texture));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect)
{
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setTexture(texture);
    // The content size becomes the rectangle's size, e.g. a rectangle of (32, 0, 16, 24) gives a
    // 16 x 24 node.
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr)
        return false;
    return initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTexture(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    setTexture(texture);
    setTextureRect(wholeRect(texture));
}

void Sprite::setTexture(Texture2D* texture)
{
    // Setting the same texture again skips both the retain/release pair and the markWantedSoon
    // request.
    if (texture == _texture)
        return;
    CC_SAFE_RETAIN(texture);
    CC_SAFE_RELEASE(_texture);
    _texture = texture;
    // Hidden or parked off the screen for now, a sprite shows its picture as
    // soon as it moves or turns visible: its texture is made between frames.
    if (texture != nullptr)
        texture->markWantedSoon();
}

void Sprite::setTextureRect(const Rect& rect)
{
    _rect = rect;
    setContentSize(rect.size);
}

void Sprite::setSpriteFrame(SpriteFrame* frame)
{
    if (frame == nullptr)
        return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

SpriteFrame* Sprite::getSpriteFrame() const
{
    // A new autoreleased frame on every call, so two calls never give the same pointer; use
    // isFrameDisplayed to compare.
    return SpriteFrame::createWithTexture(_texture, _rect);
}

bool Sprite::isFrameDisplayed(SpriteFrame* frame) const
{
    // Compares by texture pointer and rectangle, not by frame identity.
    return frame != nullptr && frame->getTexture() == _texture && frame->getRect().equals(_rect);
}

void Sprite::draw(Renderer* renderer, const AffineTransform& transform, uint32_t)
{
    // Sprites without a texture, such as those made by create(), draw nothing.
    if (_texture == nullptr)
        return;
    renderer->drawTexture(_texture, _rect, _contentSize, transform, Color4B(_displayedColor, _displayedOpacity),
                          _flippedX, _flippedY);
}

}  // namespace cocos2d
