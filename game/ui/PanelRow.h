#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/cocos2d.h"
#include "game/support/HugeNumber.h"

class CustomLabel;
class ScrollMenu;

/** Starts loading the pictures every row shows or switches to (frame, price, pressed, locked). */
void preparePanelRowPictures();

// The pictures that differ between the party and shop rows.
struct PanelRowImages {
    std::string picture;
    std::string buyNormal;
    std::string buySelected;
};

// One row of the party or shop list: the frame, the name line, the picture,
// the price right-aligned against the coin mark, and the buttons. Of the four
// buttons one shows at a time: buy (level 0) or level-up (above 0), each
// with its locked twin while the row cannot be bought. The level-up button is
// a plain sprite: the panel watches the touches itself to buy while it is held.
struct PanelRow {
    static constexpr int priceParts = 2;

    cocos2d::Node* rowNode = nullptr;
    CustomLabel* nameLabel = nullptr;
    cocos2d::Sprite* icon = nullptr;
    ScrollMenu* menu = nullptr;
    cocos2d::MenuItemImage* buyButton = nullptr;
    cocos2d::Sprite* levelUpSprite = nullptr;
    cocos2d::MenuItemImage* buyLockedButton = nullptr;
    cocos2d::MenuItemImage* levelUpLockedButton = nullptr;
    cocos2d::LabelAtlas* priceDigits[priceParts] = {};
    cocos2d::Sprite* priceUnits[priceParts] = {};
    cocos2d::Sprite* coinMark = nullptr;

    // Adds the row node to panel (z zOrderBackground) and builds its widgets.
    void build(cocos2d::Node* panel, const PanelRowImages& images, const cocos2d::ccMenuCallback& buy,
               const cocos2d::ccMenuCallback& locked);
    // A point of the row, measured from the bottom centre of its frame.
    static cocos2d::Vec2 at(float x, float y);

    // The name line: "name   [Lv.n]", or the name alone for a level below 0.
    void showName(const std::string& name, int level);
    // Shows the price's top two digit groups with their unit pictures.
    void showPrice(const HugeNumber& price);
    // ok: the coins cover the price and the row may be bought.
    void showButtons(bool ok, int level);
    // A press on the visible level-up button lights it; true when it was hit.
    bool pressLevelUp(cocos2d::Touch* touch);
    void releaseLevelUp();

    // What the name line and the price show, so that they are formed again only
    // when their values change: the name by its table entry and level.
    std::optional<std::pair<const std::string*, int>> shownName;
    std::optional<HugeNumber> shownPrice;
};
