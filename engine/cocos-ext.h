#pragma once
// The engine's extension classes, as the game includes them.
#include "cocos2d.h"
#include "extension/ScrollView.h"
