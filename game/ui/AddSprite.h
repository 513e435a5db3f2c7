#pragma once

#include <string>

#include "engine/cocos2d.h"

// A picture added to parent at position, on z: centred on position, or placed
// by anchor. Returns the sprite the parent now holds.
cocos2d::Sprite* addSprite(cocos2d::Node* parent, const std::string& file, const cocos2d::Vec2& position, int z);
cocos2d::Sprite* addSprite(cocos2d::Node* parent, const std::string& file, const cocos2d::Vec2& anchor,
                           const cocos2d::Vec2& position, int z);
