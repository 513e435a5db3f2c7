/*
 * Creates a digit label from a strip image and turns off smoothing on its texture.
 */
#include "game/support/DigitLabel.h"

USING_NS_CC;

LabelAtlas* createDigitLabel(const std::string& text, const std::string& atlas, int cellWidth, int cellHeight)
{
    // ',' is the strip's first cell, and each following character takes the next cell.
    LabelAtlas* label = LabelAtlas::create(text, atlas, cellWidth, cellHeight, ',');
    label->getTexture()->setAliasTexParameters();
    return label;
}
