/*
 * Builds the overlay's shared pieces from colour layers and labels: a shade over the visible area,
 * a panel centred in it, buttons with a centred caption, and labels in the game's font. Callers
 * nest them, panel in shade and buttons in panel, so each position is in its parent's space.
 */
#include "platform/desktop/OverlayPanel.h"

#include "game/support/GameFont.h"

USING_NS_CC;

namespace OverlayPanel {

LayerColor* addShade(Node* parent)
{
    const Size visible = Director::getInstance()->getVisibleSize();
    auto* shade = LayerColor::create(Color4B(0, 0, 0, 150), visible.width, visible.height);
    // Set at the visible origin, so the shade covers exactly what is shown even when the visible
    // area is offset.
    shade->setPosition(Director::getInstance()->getVisibleOrigin());
    parent->addChild(shade);
    return shade;
}

LayerColor* addPanel(Node* shade, const Size& size)
{
    const Size around = shade->getContentSize();
    auto* panel = LayerColor::create(kPanelColour, size.width, size.height);
    // The offsets are in the shade's own space; a panel larger than the shade gets negative ones
    // and overhangs it evenly.
    panel->setPosition(Vec2((around.width - size.width) / 2, (around.height - size.height) / 2));
    shade->addChild(panel);
    return panel;
}

LayerColor* addButton(Node* parent, const std::string& caption, const Rect& rect, const ButtonLook& look)
{
    auto* button = LayerColor::create(look.colour, rect.size.width, rect.size.height);
    button->setPosition(rect.origin);
    Label* label = makeLabel(caption, look.caption);
    label->setPosition(Vec2(rect.size.width / 2, rect.size.height / 2));
    button->addChild(label);
    parent->addChild(button);
    return button;
}

Label* makeLabel(const std::string& text, const TextLook& look, const Size& box, TextHAlignment across,
                 TextVAlignment down)
{
    Label* label = Label::createWithTTF(text, kGameFont, look.size, box, across, down);
    label->setColor(look.colour);
    return label;
}

}  // namespace OverlayPanel
