#pragma once

#include <optional>

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/state/GameTables.h"
#include "game/support/HugeNumber.h"
#include "game/ui/HoldRepeat.h"
#include "game/ui/PanelRow.h"

class GameData;

// The party panel's list, the container of its scroll view: the hero's row
// and one row per companion job, each with its picture, name and level,
// stats and the price of the next level. A job is recruited with a tap;
// further levels are bought by holding the level-up button. The play scene
// updates it every frame while the panel is visible and hands it its touches.
class PartyContent : public cocos2d::Node
{
public:
    static constexpr float rowPitch = 190.0f;

    static PartyContent* create(cocos2d::extension::ScrollView* scrollView);
    /** Starts loading the pictures of the rows, so that the list is built without waiting for a file. */
    static void preparePictures();
    bool init(cocos2d::extension::ScrollView* scrollView);

    void updateHeroInfo();
    void updateSoldierInfo(int job);
    // Shows the hero, the recruited jobs and the next job, and sizes the content.
    void layoutRows();
    // The hold step, then the buttons.
    void update(float dt) override;
    void heroLevelUp();
    void soldierLevelUp(int job);

    void onHeroLevelUp(cocos2d::Ref* sender);
    void onSoldierLevelUp(cocos2d::Ref* sender, int job);
    void onLockedButton(cocos2d::Ref* sender);
    void setMenusEnabled(bool enabled);

    bool touchBegan(cocos2d::Touch* touch);
    void touchMoved(cocos2d::Touch* touch);
    void touchEnded(cocos2d::Touch* touch);
    void cancelHold();

    // Row widgets and stat labels, read by tests and the play scene.
    struct StatLabels {
        cocos2d::Label* hp = nullptr;
        cocos2d::Label* attack = nullptr;
        cocos2d::Label* speed = nullptr;
        // What they show, so that a purchase re-sets only the stats it changed.
        std::optional<HugeNumber> shownHp;
        std::optional<HugeNumber> shownAttack;
        std::optional<float> shownSpeed;
    };
    const PanelRow& heroRow() const { return heroRowWidgets; }
    const PanelRow& jobRow(int job) const { return jobRows[job]; }
    const StatLabels& heroStats() const { return heroStatLabels; }
    const StatLabels& jobStats(int job) const { return jobStatLabels[job]; }
    const HoldRepeat& holdTiming() const { return hold; }
    int getShownRows() const { return shownRows; }

protected:
    PartyContent() = default;
    ~PartyContent() override = default;

private:
    // One row: the shared row widgets and the three stat lines. index -1 is the hero.
    void createRow(PanelRow& row, StatLabels& stats, const cocos2d::ccMenuCallback& recruit, int index, int level);
    void updateButtons();
    // One repeat step: a level for every button held.
    void buyHeld();
    void showRowTexts(PanelRow& row, StatLabels& stats, const std::string& name, int level, const HugeNumber& hp,
                      const HugeNumber& attack, float speed, const HugeNumber& price);
    void releaseHero();

    GameData* gameData = nullptr;
    HoldRepeat hold;
    cocos2d::extension::ScrollView* scrollView = nullptr;
    int shownRows = 0;
    PanelRow jobRows[jobCount];
    StatLabels jobStatLabels[jobCount];
    bool jobHeld[jobCount] = {};
    PanelRow heroRowWidgets;
    StatLabels heroStatLabels;
    bool heroHeld = false;
};
