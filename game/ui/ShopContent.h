#pragma once

#include <optional>

#include "engine/cocos2d.h"
#include "game/state/GameTables.h"
#include "game/state/LevelIndex.h"
#include "game/ui/HoldRepeat.h"
#include "game/ui/PanelRow.h"

class CustomLabel;
class GameData;

// The magic panel's list, the container of its scroll view: thirteen magic
// rows (the last one resets the climb) and five summon rows. Each row shows
// its picture, name and level, description, the requirement while locked,
// the effect now and at the next level, and the price. The first level is
// bought with a tap, further ones by holding the level-up button; the army
// stats are rebuilt once when a hold ends, not at every level it buys.
class ShopContent : public cocos2d::Node
{
public:
    // A shop row: the shared row widgets and the shop's texts.
    struct Row : PanelRow {
        cocos2d::Label* descriptionLabel = nullptr;
        cocos2d::Label* requirementLabel = nullptr;
        cocos2d::Sprite* arrow = nullptr;
        CustomLabel* currentEffectLabel = nullptr;
        CustomLabel* nextEffectLabel = nullptr;
    };

    static constexpr int resetMagic = Magic::TowerReset;
    static constexpr float contentHeight = 3710.0f;
    // The top row's place, and the middle of the room above it, which the
    // list's sign fills and the shop's ad frame covers when there is one.
    static constexpr float topRowY = 3330.0f;
    static constexpr float rowPitch = 190.0f;
    static constexpr float headY = topRowY + rowPitch + 75;

    static ShopContent* create();
    /** Starts loading the pictures of the rows, so that the list is built without waiting for a file. */
    static void preparePictures();
    bool setup();

    void updateMagicEffectText(int magic);
    void updateSummonEffectText(int summon);
    // The hold step, then availability and every row.
    void update(float dt) override;
    void updateAvailability();
    void updateMagicRow(int magic);
    void updateSummonRow(int summon);
    void buyMagic(int magic);
    void buySummon(int summon);

    void onMagicButton(cocos2d::Ref* sender, int magic);
    void onSummonButton(cocos2d::Ref* sender, int summon);
    void onLockedButton(cocos2d::Ref* sender);
    void setMenusEnabled(bool enabled);

    bool touchBegan(cocos2d::Touch* touch);
    void touchMoved(cocos2d::Touch* touch);
    void touchEnded(cocos2d::Touch* touch);
    void cancelHold();

    const Row& magicRow(int magic) const { return magicRows[magic]; }
    const Row& summonRow(int summon) const { return summonRows[summon]; }
    const HoldRepeat& holdTiming() const { return hold; }

protected:
    ShopContent() = default;
    ~ShopContent() override = default;

private:
    void createRow(Row& row, const std::string& picture, const std::string& description, const std::string& requirement,
                   const cocos2d::ccMenuCallback& buy);
    void showRow(Row& row, bool shown, bool hasEffects, bool requirementShown);
    // One repeat step: a level for every button held.
    void buyHeld();
    void resetTower();

    GameData* gameData = nullptr;
    HoldRepeat hold;
    bool boughtWhileHolding = false;
    Row magicRows[magicCount];
    bool magicShown[magicCount] = {};
    bool magicBuyable[magicCount] = {};
    bool magicHeld[magicCount] = {};
    Row summonRows[summonCount];
    bool summonShown[summonCount] = {};
    bool summonUnlocked[summonCount] = {};
    bool summonHeld[summonCount] = {};
    // The level the save point's requirement line was written for.
    std::optional<int> shownSavePointLevel;
};
