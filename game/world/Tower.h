#pragma once

#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/state/GameTables.h"

#include <vector>

class Army;
class Floor;
class GameData;
class HugeNumber;
class InfoBar;
class Monster;
class Treasure;

/**
 * The play field: a stack of floors framed by walls, a roof and the sky, with the
 * heroes and soldiers that climb it. Turns taps into hero summons, finishes a downed
 * boss on a tap, spawns soldiers on their job timers, unlocks floors, places
 * treasure, drives every unit's battle each frame and removes finished units.
 * The play scene calls its touch handlers and its update by hand.
 */
class Tower : public cocos2d::Layer
{
public:
    static Tower* create(int towerIndex, cocos2d::extension::ScrollView* scrollView, InfoBar* infoBar);
    ~Tower() override;

    bool init(int towerIndex, cocos2d::extension::ScrollView* scrollView, InfoBar* infoBar);

    void touchBegan(cocos2d::Touch* touch);
    void touchMoved(cocos2d::Touch* touch);
    void touchEnded(cocos2d::Touch* touch);
    /** A cancelled touch (focus lost, scene change) ends a hold like a release. */
    void touchCancelled(cocos2d::Touch* touch);

    void update(float dt) override;
    /** The y of the top edge of the last floor. */
    float getTopY() const;

    // The tower-clear animations.
    void raiseClearFlags();
    void send2pAway();
    void dropClearCassette();
    void lowerBackground();

    // The battle pass over one list of units, as the lists stood at the pass's start.
    void updateArmies(const std::vector<Army*>& units, float dt);
    bool isInAttackRange(Army* unit, Monster* monster) const;
    bool isTouchingTreasure(Army* unit, Treasure* box) const;
    /** The delayed hit of one attack. */
    void onAttackHit(Army* unit, Monster* monster);

    std::vector<Army*> heroes;
    std::vector<Army*> soldiers;
    std::vector<Floor*> floors;
    GameData* gameData = nullptr;
    cocos2d::extension::ScrollView* scrollView = nullptr;
    InfoBar* infoBar = nullptr;
    cocos2d::Vec2 touchPoint;
    float holdSummonCooldown = 0;
    int floorCount = 0;
    int towerIndex = 0;
    cocos2d::Sprite* sky = nullptr;
    cocos2d::Sprite* sprite2p = nullptr;
    cocos2d::Animation* animation2p = nullptr;
    cocos2d::Sprite* clearFlags[3] = {nullptr, nullptr, nullptr};
    cocos2d::Sprite* clearCassette = nullptr;
    cocos2d::Sprite* savePoint = nullptr;
    float soldierTimers[jobCount] = {};
    bool touching = false;

private:
    void buildFrame();
    void buildRoof();
    /** Where the save-point marker stands: beside the entrance of the save-point floor. */
    cocos2d::Vec2 savePointPosition() const;
    /** A new hero at the entrance of floor index i, optionally nudged sideways. */
    void summonHero(int floorIndex, bool nudge);
    void holdToSummon(float dt);
    void spawnSoldiers(float dt);
    void unlockNextFloor();
    bool isTreasureFloor(int floorNumber) const;
    void cullFloors(float dt);
    void removeFinishedUnits(std::vector<Army*>& units);
    /**
     * Soldiers keep coming while the boss of the last floor lies down waiting for its
     * finishing tap, and nothing there can kill them: an untouched game would gather
     * them without end, each one drawn, updated and attacking every second (heroes
     * stop at the hero cap). The boss keeps the first soldiersAtDownedBoss of them in
     * the order spawned; the others leave the tower as they reach its floor.
     */
    void sendAwaySoldiersBeyondDownedBoss();
    static constexpr int soldiersAtDownedBoss = 50;
    /** The delayed hit, when both its unit and its monster are still on the tower. */
    void landHit(const cocos2d::WeakRef<Army>& attacker, const cocos2d::WeakRef<Monster>& target);
    /** Pays a monster that has just died into the coins and the three totals. */
    void payKill(Monster* monster);
    /** Snapshots of the unit lists for the battle pass, reused frame after frame. */
    std::vector<Army*> battleHeroes;
    std::vector<Army*> battleSoldiers;
};
