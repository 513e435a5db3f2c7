/*
 * Creates the panels' texts in the game font: plain labels added to a parent, the name line of a
 * list row and that line's text. preparePanelFonts opens both font sizes beforehand, so labels
 * built later find their sizes already open.
 */
#include "game/ui/PanelText.h"

#include "engine/label/TrueTypeFont.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"

USING_NS_CC;

void preparePanelFonts()
{
    for (int size : {panelTextSize, rowNameSize})
        text::TrueTypeFont::get(kGameFont, static_cast<float>(size));
}

Label* addPanelLabel(Node* parent, const std::string& text, int size, const Vec2& anchor, const Vec2& position, int z,
                     const Color3B& color)
{
    // The label is anchored, placed and coloured before it is added, so it first appears already
    // in place.
    Label* label = Label::createWithTTF(text, kGameFont, static_cast<float>(size));
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    label->setColor(color);
    parent->addChild(label, z);
    return label;
}

CustomLabel* addRowName(Node* row, const Vec2& position, const Color3B& textColor, const Color3B& highlightColor)
{
    CustomLabel* name = CustomLabel::create("?????", kGameFont, rowNameSize, 5);
    name->setTextAnchor(Vec2(0, 0), true);
    name->setTextColor(textColor);
    name->setHighlightColor(highlightColor, true);
    name->setPosition(position);
    row->addChild(name, zOrderObject + 10);
    return name;
}

std::string rowNameText(const std::string& name, int level)
{
    // Three spaces part the name from the level, e.g. "Archer" at level 3 gives "Archer   [Lv.3]".
    return StringUtils::format("%s   [Lv.%d]", name.c_str(), level);
}
