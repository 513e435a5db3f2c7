/*
 * Builds and updates one purchase row of a panel. The row holds a frame, a name, an icon and a
 * price shown as digit groups with unit pictures beside a coin mark. A buy button, two locked
 * buttons and a level-up picture all sit at one shared place. build must run first, since every
 * other method uses the nodes it makes, and the level-up picture is pressed through pressLevelUp
 * and releaseLevelUp rather than through the menu.
 */
#include "game/ui/PanelRow.h"

#include "engine/cocos-ext.h"
#include "game/state/GameData.h"
#include "game/support/DigitLabel.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/AddSprite.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/PanelText.h"
#include "game/ui/ScrollMenu.h"

USING_NS_CC;

namespace {

const char* const framePicture = "UI/shop/frame_shop.png";
const char* const coinMarkPicture = "UI/number/number_shop_g.png";
const char* const priceDigitAtlas = "UI/number/number_coin_shop.png";
const char* const priceUnitPrefix = "UI/number/JP/number_shop_digit";
const char* const levelUpOff = "UI/shop/btn_lvup_off.png";
const char* const levelUpOn = "UI/shop/btn_lvup_on.png";
const char* const buyLocked = "UI/shop/btn_party_off_lock.png";
const char* const levelUpLocked = "UI/shop/btn_lvup_on_lock.png";

}  // namespace

void preparePanelRowPictures()
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (const char* picture :
         {framePicture, coinMarkPicture, priceDigitAtlas, levelUpOff, levelUpOn, buyLocked, levelUpLocked})
        pictures->prepareImage(picture);
    GameData::prepareNumberDisplay(priceUnitPrefix);
}

namespace {

// Rows scrolled out of sight cannot be pressed: the point must lie inside the
// scroll views that hold the row.
bool insideEnclosingViews(const Node* node, const Vec2& worldPoint)
{
    // Every enclosing ScrollView is checked, not only the nearest, so a row in nested views must
    // be in sight in each one; getViewRect is not const, hence the cast.
    for (const Node* up = node->getParent(); up; up = up->getParent()) {
        auto* view = dynamic_cast<const extension::ScrollView*>(up);
        if (view && !const_cast<extension::ScrollView*>(view)->getViewRect().containsPoint(worldPoint))
            return false;
    }
    return true;
}

}  // namespace

Vec2 PanelRow::at(float x, float y)
{
    // x is measured from the screen's centre, and y is taken as given.
    return Vec2(screenCenter.x + x, y);
}

void PanelRow::build(Node* panel, const PanelRowImages& images, const ccMenuCallback& buy, const ccMenuCallback& locked)
{
    rowNode = Node::create();
    panel->addChild(rowNode, zOrderBackground);

    addSprite(rowNode, framePicture, Vec2(0.5f, 0), at(0, 0), zOrderBackground);
    nameLabel = addRowName(rowNode, at(-240, 102), Color3B(0, 191, 255), Color3B(157, 255, 0));
    icon = addSprite(rowNode, images.picture, Vec2(0.5f, 0.5f), at(-215, 55), zOrderObject);

    coinMark = addSprite(rowNode, coinMarkPicture, Vec2(1, 0), at(262, 90), zOrderObject + 5);
    // Each of the priceParts digit groups gets a unit picture, and all of them are first placed at
    // the coin mark.
    for (int i = 0; i < priceParts; ++i) {
        priceDigits[i] = createDigitLabel("0000", priceDigitAtlas, 16, 20);
        priceDigits[i]->setAnchorPoint(Vec2(1, 0));
        rowNode->addChild(priceDigits[i], zOrderObject);
        priceUnits[i] = addSprite(rowNode, StringUtils::format("%s_00.png", priceUnitPrefix), Vec2(1, 0),
                                  coinMark->getPosition(), zOrderObject + 5);
    }

    const Vec2 buttonPlace = at(190, 50);
    buyButton = MenuItemImage::create(images.buyNormal, images.buySelected, buy);
    // Both locked buttons call the same locked callback.
    buyLockedButton = MenuItemImage::create(buyLocked, buyLocked, locked);
    levelUpLockedButton = MenuItemImage::create(levelUpLocked, levelUpLocked, locked);
    for (MenuItemImage* button : {buyButton, buyLockedButton, levelUpLockedButton})
        button->setPosition(buttonPlace);
    // The level-up control is a plain picture, not a menu item, so its touches are tested in
    // pressLevelUp.
    levelUpSprite = addSprite(rowNode, levelUpOff, Vec2(0.5f, 0.5f), buttonPlace, zOrderUI);
    menu = ScrollMenu::create(buyButton, buyLockedButton, levelUpLockedButton, nullptr);
    menu->setPosition(Vec2::ZERO);
    rowNode->addChild(menu, zOrderUI);
}

void PanelRow::showName(const std::string& name, int level)
{
    // changes is given the name's address and the level, not the text; a negative level shows the
    // bare name.
    if (changes(shownName, std::make_pair(&name, level)))
        nameLabel->setString(level < 0 ? name : rowNameText(name, level), true);
}

void PanelRow::showPrice(const HugeNumber& price)
{
    if (!changes(shownPrice, price))
        return;
    GameData::setNumberDisplay(priceDigits, priceUnits, priceUnitPrefix, priceParts, price, false, coinMark);
}

void PanelRow::showButtons(bool ok, int level)
{
    // Each combination shows exactly one of the four controls: bought picks level-up or buy, and
    // ok picks open or locked.
    const bool bought = level > 0;
    buyButton->setVisible(ok && !bought);
    buyLockedButton->setVisible(!ok && !bought);
    levelUpSprite->setVisible(ok && bought);
    levelUpLockedButton->setVisible(!ok && bought);
}

bool PanelRow::pressLevelUp(Touch* touch)
{
    // The picture's bounding box is in the row's space, so the touch is converted first; the
    // scroll view test uses the world point.
    const Vec2 point = rowNode->convertToNodeSpace(touch->getLocation());
    if (!levelUpSprite->isVisible() || !levelUpSprite->getBoundingBox().containsPoint(point) ||
        !insideEnclosingViews(rowNode, touch->getLocation()))
        return false;
    levelUpSprite->setTexture(levelUpOn);
    return true;
}

void PanelRow::releaseLevelUp()
{
    // Restores the resting picture whether or not a press was taken.
    levelUpSprite->setTexture(levelUpOff);
}
