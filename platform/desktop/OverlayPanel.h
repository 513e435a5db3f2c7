#pragma once
// The look the overlay's alerts, sheets and browser share: a shade over the
// visible area, a light panel in its middle with dark titles and grey texts,
// and buttons with their caption in the middle.
#include "engine/cocos2d.h"

#include <string>

namespace OverlayPanel {

// A text's colour and size, in the game's font.
struct TextLook {
    cocos2d::Color3B colour;
    float size;
};
const TextLook kTitle{{40, 40, 40}, 30};
const TextLook kText{{70, 70, 70}, 22};

struct ButtonLook {
    cocos2d::Color4B colour{60, 110, 200, 255};
    TextLook caption{{255, 255, 255}, 26};
};

const cocos2d::Color4B kPanelColour(250, 246, 236, 255);
const float kButtonHeight = 72;
// The width of a sheet, and the margin kept inside it.
const float kSheetWidth = 560;
const float kMargin = 20;

// Darkens the visible area beneath a panel: a shade added to the parent.
cocos2d::LayerColor* addShade(cocos2d::Node* parent);
// A panel of that size in the middle of the shade.
cocos2d::LayerColor* addPanel(cocos2d::Node* shade, const cocos2d::Size& size);
// A button filling rect on the parent, its caption in its middle.
cocos2d::LayerColor* addButton(cocos2d::Node* parent, const std::string& caption, const cocos2d::Rect& rect,
                               const ButtonLook& look = {});
// A text in that look; with a box it wraps to the box's width (and, given a
// height, is aligned in it).
cocos2d::Label* makeLabel(const std::string& text, const TextLook& look, const cocos2d::Size& box = cocos2d::Size::ZERO,
                          cocos2d::TextHAlignment across = cocos2d::TextHAlignment::LEFT,
                          cocos2d::TextVAlignment down = cocos2d::TextVAlignment::TOP);

}  // namespace OverlayPanel
