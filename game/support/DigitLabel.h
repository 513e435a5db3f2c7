#pragma once

#include "engine/cocos2d.h"

#include <string>

// A digit strip whose cells start at ',' (so '0' is the fifth cell), sampled
// without smoothing so that the pixel digits stay sharp when scaled.
cocos2d::LabelAtlas* createDigitLabel(const std::string& text, const std::string& atlas, int cellWidth, int cellHeight);
