#pragma once
// The engine's extension classes, as the game includes them.
#include "engine/cocos2d.h"
#include "engine/extension/ScrollView.h"
