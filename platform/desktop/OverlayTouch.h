#pragma once

#include "engine/cocos2d.h"

// Whether a touch falls inside a node's box.
bool touchHits(const cocos2d::Node* node, const cocos2d::Touch* touch);
// The node and every parent of it are visible.
bool isShownOnScreen(const cocos2d::Node* node);
