/*
 * Builds and drives the shop list: one row per magic and per summon, each a PanelRow with a
 * description, a requirement line and the current and next effects around an arrow. setup builds
 * and places the rows; each frame update buys for the held level-up buttons, recomputes which rows
 * are shown and buyable, then refreshes every row's name, texts, price and buttons from the game
 * data. A tap on a menu button buys once and updates the army stats at once; levels bought while
 * holding only set boughtWhileHolding, and the army stats are updated once when the hold ends.
 * Buying the tower-reset magic resets the progress and swaps to the tower selection scene.
 */
#include "game/ui/ShopContent.h"

#include "game/app/AppDelegate.h"
#include "game/app/FirstScene.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/ShownTexts.h"
#include "game/support/AudioManager.h"
#include "game/support/GameFont.h"
#include "game/support/ScreenMetrics.h"
#include "game/support/ShownValue.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/PanelText.h"
#include "game/ui/PurchaseSounds.h"
#include "game/ui/ScrollMenu.h"
#include "game/ui/ShopEffectTexts.h"
#include "game/ui/TowerReset.h"

USING_NS_CC;

namespace {

// The name of a row that has not opened yet.
const std::string hiddenName = "?????";
// The hero level each summon needs.
constexpr int summonHeroLevel[summonCount] = {30, 70, 100, 200, 300};

const char* const buyOff = "UI/shop/btn_buy_off.png";
const char* const buyOn = "UI/shop/btn_buy_on.png";
const char* const arrowPicture = "UI/shop/txt_arrow.png";
const char* const signPicture = "UI/shop/bg_shop_top.png";

// The index is shifted by one: magic 0 gives "magic_01.png"; summonPicture numbers its files the
// same way.
std::string magicPicture(int magic)
{
    return StringUtils::format("UI/shop/magic_%02d.png", magic + 1);
}

std::string summonPicture(int summon)
{
    return StringUtils::format("UI/shop/summon_%02d.png", summon + 1);
}

CustomLabel* addEffectLabel(Node* row, const Vec2& position, const Color3B& color)
{
    // Starts empty; the update methods fill it after the row is built.
    CustomLabel* label = CustomLabel::create("", kGameFont, panelTextSize, -6);
    // Both effect labels are centred, so the current and the next value sit symmetrically about
    // the arrow.
    label->setTextAnchor(Vec2(0.5f, 0.5f), true);
    label->setTextColor(color);
    label->setPosition(position);
    row->addChild(label, zOrderObject + 20);
    return label;
}

}  // namespace

ShopContent* ShopContent::create()
{
    auto* content = new (std::nothrow) ShopContent();
    // Node::init runs first; a failed setup deletes the object and returns null.
    if (content && content->Node::init() && content->setup()) {
        content->autorelease();
        return content;
    }
    delete content;
    return nullptr;
}

void ShopContent::preparePictures()
{
    TextureCache* pictures = Director::getInstance()->getTextureCache();
    for (const char* picture : {buyOff, buyOn, arrowPicture, signPicture})
        pictures->prepareImage(picture);
    for (int magic = 0; magic < magicCount; ++magic)
        pictures->prepareImage(magicPicture(magic));
    for (int summon = 0; summon < summonCount; ++summon)
        pictures->prepareImage(summonPicture(summon));
}

bool ShopContent::setup()
{
    gameData = AppDelegate::getInstance()->gameData;
    preloadPurchaseSounds();
    for (int magic = 0; magic < magicCount; ++magic) {
        Row& row = magicRows[magic];
        createRow(row, magicPicture(magic), magicDescriptions[magic], magicRequirements[magic],
                  std::bind(&ShopContent::onMagicButton, this, std::placeholders::_1, magic));
        // The tower reset closes the list, below the summons.
        row.rowNode->setPosition(Vec2(0, magic == resetMagic ? 100.0f : topRowY - rowPitch * magic));
        // The effect texts are filled once here and after that only when a purchase changes a
        // level.
        updateMagicEffectText(magic);
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        Row& row = summonRows[summon];
        createRow(row, summonPicture(summon), summonDescriptions[summon], summonRequirements[summon],
                  std::bind(&ShopContent::onSummonButton, this, std::placeholders::_1, summon));
        // Summons count down from y 1050, one pitch per index, so summon 0 is the highest.
        row.rowNode->setPosition(Vec2(0, 1050.0f - rowPitch * summon));
        updateSummonEffectText(summon);
    }
    Sprite* sign = Sprite::create(signPicture);
    // The sign is centred on the screen at headY, drawn on the background layer.
    sign->setPosition(Vec2(screenCenter.x, headY));
    addChild(sign, zOrderBackground);
    return true;
}

void ShopContent::createRow(Row& row, const std::string& picture, const std::string& description,
                            const std::string& requirement, const ccMenuCallback& buy)
{
    const PanelRowImages images{picture, buyOff, buyOn};
    row.build(this, images, buy, CC_CALLBACK_1(ShopContent::onLockedButton, this));
    // The description hangs from its top-left corner at (-140, 95); the red requirement line hangs
    // from its top-right corner at (270, -3).
    row.descriptionLabel =
        addPanelLabel(row.rowNode, description, panelTextSize, Vec2(0, 1), PanelRow::at(-140, 95), zOrderObject + 10);
    row.requirementLabel = addPanelLabel(row.rowNode, requirement, panelTextSize, Vec2(1, 1), PanelRow::at(270, -3),
                                         zOrderObject + 10, Color3B(255, 0, 0));
    row.arrow = Sprite::create(arrowPicture);
    row.arrow->setPosition(PanelRow::at(-20, 40));
    row.rowNode->addChild(row.arrow, zOrderObject + 15);
    // The current effect sits 80 units left of the arrow in white, the next one 80 units right in
    // green, both 5 units lower.
    row.currentEffectLabel = addEffectLabel(row.rowNode, row.arrow->getPosition() + Vec2(-80, -5), Color3B::WHITE);
    row.nextEffectLabel = addEffectLabel(row.rowNode, row.arrow->getPosition() + Vec2(80, -5), Color3B(109, 219, 31));
}

void ShopContent::updateMagicEffectText(int magic)
{
    // The reset row has no effect texts, and showRow keeps its arrow and effect labels hidden.
    if (magic == resetMagic)
        return;
    const EffectTexts texts = magicEffectTexts(magic, gameData->magicLv[magic]);
    magicRows[magic].currentEffectLabel->setString(texts.current, true);
    magicRows[magic].nextEffectLabel->setString(texts.next, true);
}

void ShopContent::updateSummonEffectText(int summon)
{
    const EffectTexts texts =
        summonEffectTexts(summon, gameData->summonLv[summon], gameData->itemLv[Item::summonPower(summon)]);
    summonRows[summon].currentEffectLabel->setString(texts.current, true);
    summonRows[summon].nextEffectLabel->setString(texts.next, true);
}

void ShopContent::update(float dt)
{
    // Buying runs first, so availability and rows show the levels just bought.
    if (hold.advance(dt))
        buyHeld();
    // Availability is recomputed before the rows read it, every frame.
    updateAvailability();
    for (int magic = 0; magic < magicCount; ++magic)
        updateMagicRow(magic);
    for (int summon = 0; summon < summonCount; ++summon)
        updateSummonRow(summon);
}

void ShopContent::buyHeld()
{
    for (int magic = 0; magic < magicCount; ++magic) {
        if (magicHeld[magic])
            buyMagic(magic);
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        if (summonHeld[summon])
            buySummon(summon);
    }
    hold.stepTaken();
}

void ShopContent::updateAvailability()
{
    for (int magic = 0; magic < magicCount; ++magic) {
        // The save point and the magic after it open one after the other.
        magicShown[magic] =
            (magic == Magic::SavePoint || magic == Magic::SuperHeroChance) ? gameData->magicLv[magic - 1] > 0 : true;
        // Every magic is reset to buyable each frame; only SavePoint is then narrowed.
        magicBuyable[magic] = true;
    }
    // SavePoint can be bought only once currTopFloor reaches the unlock floor for its current
    // level.
    magicBuyable[Magic::SavePoint] =
        gameData->currTopFloor >= savePointUnlockFloor(gameData->magicLv[Magic::SavePoint]);
    for (int summon = 0; summon < summonCount; ++summon) {
        // Summon 0 always shows; each later summon shows once the previous one has a level. It
        // unlocks at its hero level, e.g. summon 2 needs hero level 100.
        summonShown[summon] = summon == 0 || gameData->summonLv[summon - 1] > 0;
        summonUnlocked[summon] = gameData->heroLv >= summonHeroLevel[summon];
    }
}

void ShopContent::showRow(Row& row, bool shown, bool hasEffects, bool requirementShown)
{
    row.descriptionLabel->setVisible(shown);
    // The requirement line shows only on a visible row that is blocked; a hidden row keeps just
    // its name, price and buttons.
    row.requirementLabel->setVisible(shown && requirementShown);
    row.arrow->setVisible(shown && hasEffects);
    row.currentEffectLabel->setVisible(shown && hasEffects);
    row.nextEffectLabel->setVisible(shown && hasEffects);
}

void ShopContent::updateMagicRow(int magic)
{
    Row& row = magicRows[magic];
    const int level = gameData->magicLv[magic];
    const bool shown = magicShown[magic];
    if (!shown)
        row.showName(hiddenName, -1);
    else
        row.showName(magicNames[magic], magic == resetMagic ? -1 : level);
    showRow(row, shown, magic != resetMagic, !magicBuyable[magic]);
    // The requirement text is formed again only when the save point's level changes, since its
    // unlock floor depends on that level.
    if (magic == Magic::SavePoint && changes(shownSavePointLevel, level))
        row.requirementLabel->setString(StringUtils::format(savePointRequirementFormat, savePointUnlockFloor(level)));
    row.showPrice(gameData->magicPrice[magic]);
    // The button is enabled only when the coins cover the price and the row is both shown and
    // buyable.
    row.showButtons(gameData->currCoin >= gameData->magicPrice[magic] && shown && magicBuyable[magic], level);
}

void ShopContent::updateSummonRow(int summon)
{
    Row& row = summonRows[summon];
    const int level = gameData->summonLv[summon];
    const bool shown = summonShown[summon];
    if (shown)
        row.showName(summonNames[summon], level);
    else
        row.showName(hiddenName, -1);
    showRow(row, shown, true, !summonUnlocked[summon]);
    row.showPrice(gameData->summonPrice[summon]);
    // As for magic, but a summon needs its hero level instead of a floor.
    row.showButtons(gameData->currCoin >= gameData->summonPrice[summon] && shown && summonUnlocked[summon], level);
}

void ShopContent::buyMagic(int magic)
{
    // The coins are checked here because the reset does not go through buyMagicLevel.
    if (gameData->currCoin < gameData->magicPrice[magic])
        return;
    if (magic == resetMagic) {
        AudioManager::playEff(purchaseSound);
        // The reset replaces the scene and sets no boughtWhileHolding, so no army update is owed.
        resetTower();
    } else {
        if (!gameData->buyMagicLevel(magic))
            return;
        AudioManager::playEff(purchaseSound);
        // Marks that the army stats are owed; a tap callback or cancelHold updates them once.
        boughtWhileHolding = true;
    }
    if (gameData->magicLv[magic] == 1)
        magicRows[magic].icon->setTexture(magicPicture(magic));
    updateMagicEffectText(magic);
}

void ShopContent::resetTower()
{
    resetTowerProgress(*gameData);
    // Fades to black for one second into the first scene at its tower selection.
    Director::getInstance()->replaceScene(
        TransitionFade::create(1.0f, createFirstScene(FirstScene::TowerSelection), Color3B::BLACK));
}

void ShopContent::buySummon(int summon)
{
    if (!gameData->buySummonLevel(summon))
        return;
    AudioManager::playEff(purchaseSound);
    boughtWhileHolding = true;
    if (gameData->summonLv[summon] == 1)
        summonRows[summon].icon->setTexture(summonPicture(summon));
    updateSummonEffectText(summon);
}

void ShopContent::onMagicButton(Ref*, int magic)
{
    buyMagic(magic);
    // A tap updates the army at once and clears the flag, so a cancelHold after it does not update
    // again.
    gameData->updateArmyStats();
    boughtWhileHolding = false;
}

void ShopContent::onSummonButton(Ref*, int summon)
{
    buySummon(summon);
    gameData->updateArmyStats();
    boughtWhileHolding = false;
}

void ShopContent::onLockedButton(Ref*)
{
    AudioManager::playEff(lockedSound);
}

void ShopContent::setMenusEnabled(bool enabled)
{
    for (Row& row : magicRows)
        row.menu->setEnabled(enabled);
    for (Row& row : summonRows)
        row.menu->setEnabled(enabled);
}

bool ShopContent::touchBegan(Touch* touch)
{
    for (int magic = 0; magic < magicCount; ++magic) {
        if (magicRows[magic].pressLevelUp(touch))
            magicHeld[magic] = true;
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        if (summonRows[summon].pressLevelUp(touch))
            summonHeld[summon] = true;
    }
    // The hold starts even when no level-up button was hit; its steps then buy nothing.
    hold.press();
    return true;
}

void ShopContent::touchMoved(Touch* touch)
{
    if (HoldRepeat::isScrolling(touch))
        cancelHold();
}

void ShopContent::touchEnded(Touch*)
{
    // A click whose press and release came in one frame buys its level, as a tap does.
    if (hold.owesFirstStep())
        buyHeld();
    // Every touch end clears all holds and settles the owed army update.
    cancelHold();
}

void ShopContent::cancelHold()
{
    hold.reset();
    for (int magic = 0; magic < magicCount; ++magic) {
        magicHeld[magic] = false;
        magicRows[magic].releaseLevelUp();
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        summonHeld[summon] = false;
        summonRows[summon].releaseLevelUp();
    }
    // The army stats are recomputed once per hold, not after every level bought during it.
    if (boughtWhileHolding) {
        gameData->updateArmyStats();
        boughtWhileHolding = false;
    }
}
