/*
 * Creates a sprite from a picture file, sets its anchor and position, and adds it to parent on z;
 * the shorter overload uses the middle anchor.
 */
#include "game/ui/AddSprite.h"

USING_NS_CC;

Sprite* addSprite(Node* parent, const std::string& file, const Vec2& position, int z)
{
    return addSprite(parent, file, Vec2::ANCHOR_MIDDLE, position, z);
}

Sprite* addSprite(Node* parent, const std::string& file, const Vec2& anchor, const Vec2& position, int z)
{
    Sprite* sprite = Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}
