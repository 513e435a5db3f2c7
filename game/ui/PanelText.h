#pragma once

#include <string>

#include "engine/cocos2d.h"

class CustomLabel;

// The size of every panel's plain texts and of a list row's name line (all
// set in the game's font).
constexpr int panelTextSize = 20;
constexpr int rowNameSize = 23;

// Opens the panels' font sizes, so that the engine's threads draw their
// characters ahead while the panels are not built yet: a panel's first open
// then finds its glyphs drawn.
void preparePanelFonts();

// A plain text of the panels, added to parent.
cocos2d::Label* addPanelLabel(cocos2d::Node* parent, const std::string& text, int size, const cocos2d::Vec2& anchor,
                              const cocos2d::Vec2& position, int z,
                              const cocos2d::Color3B& color = cocos2d::Color3B::WHITE);

// The name line of a list row, "?????" until it is filled, its bracketed
// part drawn in the highlight colour.
CustomLabel* addRowName(cocos2d::Node* row, const cocos2d::Vec2& position, const cocos2d::Color3B& textColor,
                        const cocos2d::Color3B& highlightColor);

// "name   [Lv.n]": the level shows highlighted, without its brackets.
std::string rowNameText(const std::string& name, int level);
