/*
 * Tests of single units: the super hero chance and its stats, stats fixed at creation, each job's
 * range and attack time, shared animations, walking pace, birth and floor-by-floor climbing, and
 * leaving the tower. Units are made with Hero::create or Soldier::create on the built tower's
 * floors. Where they must move, the test adds them to the tower and to its hero or soldier list by
 * hand, as the tower itself would.
 */
#include "tests/game/world/WorldFixture.h"

#include "game/world/Floor.h"
#include "game/world/Hero.h"
#include "game/world/Monster.h"
#include "game/world/Soldier.h"
#include "game/world/Tower.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

// One row: magic and item levels for the super hero chance, the draw, and whether the hero is
// super.
struct SuperCase {
    const char* name;
    int superMagic;  // Magic::SuperHeroChance
    int superItem;   // Item::SuperHeroChance
    int draw;
    bool super;
};

const SuperCase superCases[] = {
    {"neverWithoutMagicOrItem", 0, 0, 0, false},
    // 3 percent at the first level, one more a level.
    {"magicOneHit", 1, 0, 2, true},
    {"magicOneMiss", 1, 0, 3, false},
    {"magicThreeHit", 3, 0, 4, true},
    {"magicThreeMiss", 3, 0, 5, false},
    // 5 a level of item 2.
    {"itemTwoLevelsHit", 0, 2, 9, true},
    {"itemTwoLevelsMiss", 0, 2, 10, false},
    // 3 + 5.
    {"magicAndItemHit", 1, 1, 7, true},
    {"magicAndItemMiss", 1, 1, 8, false},
};

class SuperHero : public WorldTest, public ::testing::WithParamInterface<SuperCase>
{};

// Traced: magic 1 is 3 percent, so draw 2 hits and 3 misses; magic 3 is 5, so 4 hits and 5 misses.
// Item 2 is 10, so 9 hits and 10 misses; magic 1 with item 1 is 8, so 7 hits and 8 misses.
TEST_P(SuperHero, ComesWithTheChanceOfMagicTwoAndItemTwo)
{
    const SuperCase& c = GetParam();
    data().magicLv[Magic::SuperHeroChance] = c.superMagic;
    data().itemLv[Item::SuperHeroChance] = c.superItem;
    data().itemLv[Item::SuperHeroHitPoints] = 2;
    data().heroLv = 12;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    // Pushed after buildTower() so that the draw goes to Hero::create and not to the build.
    random.push({c.draw});
    Hero* hero = Hero::create(tower->floors);
    EXPECT_EQ(hero->isSuper, c.super);
    // A super hero strikes three times as hard and has 3 x 1.2 = 3.6 times the hit
    // points with item 6 at 2; an ordinary hero gets no item-6 bonus.
    EXPECT_EQ(hero->attack.toString(), (c.super ? data().heroAttack * 3.0f : data().heroAttack).toString());
    EXPECT_EQ(hero->hp.toString(), (c.super ? data().heroHP * 3.0f * 1.2f : data().heroHP).toString());
    // Only a super hero carries an aura.
    EXPECT_EQ(hero->aura != nullptr, c.super);
}

INSTANTIATE_TEST_SUITE_P(Chances, SuperHero, ::testing::ValuesIn(superCases), zgtest::RowName());

TEST_F(WorldTest, UnitsKeepTheStatsOfTheMomentTheyCame)
{
    data().heroLv = 12;
    data().soldierLv[4] = 1;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    tap(floorPoint(1));
    Army* hero = tower->heroes.front();
    // Made without being added to the tower; only its stats are read.
    Soldier* soldier = Soldier::create(4, tower->floors);
    const std::string heroAttack = hero->attack.toString();
    const std::string soldierHp = soldier->hp.toString();
    data().heroLv = 40;
    data().soldierLv[4] = 9;
    data().recalculate();
    EXPECT_EQ(hero->attack.toString(), heroAttack);
    EXPECT_EQ(soldier->hp.toString(), soldierHp);
    // Proves the data did change, so the unchanged unit stats are not just equal levels giving
    // equal stats.
    EXPECT_NE(data().heroAttack.toString(), heroAttack);
}

TEST_F(WorldTest, EachJobTakesItsRangeAndEffectLength)
{
    const float ranges[] = {20, 60, 30, 130, 160, 130, 30, 50, 35};
    const float attackTimes[] = {0.7f, 0.8f, 0.6f, 1.2f, 0.8f, 1.1f, 0.6f, 1.4f, 1.0f};
    ScriptedRandom random(99);
    buildTower();
    for (int job = 0; job < 9; ++job) {
        data().soldierLv[job] = 1;
        // Each job is recruited and recalculated before its soldier is made.
        data().recalculate();
        Soldier* soldier = Soldier::create(job, tower->floors);
        EXPECT_FLOAT_EQ(soldier->attackRange, ranges[job]) << job;
        EXPECT_FLOAT_EQ(soldier->getAttackTime(), attackTimes[job]) << job;
        EXPECT_FLOAT_EQ(soldier->attackInterval, 1.0f) << job;
        EXPECT_EQ(soldier->aura != nullptr, job == 8) << job;
    }
    Hero* hero = Hero::create(tower->floors);
    EXPECT_FLOAT_EQ(hero->attackRange, 30);
    EXPECT_FLOAT_EQ(hero->getAttackTime(), 0.5f);
}

TEST_F(WorldTest, UnitsOfOneKindShareTheirAnimationsUntilTheEngineLetsThemGo)
{
    data().soldierLv[8] = 1;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    Soldier* first = Soldier::create(8, tower->floors);
    Soldier* second = Soldier::create(8, tower->floors);
    // Pointer equality: soldiers of one job share the same animation objects.
    EXPECT_EQ(first->birthAnimation, second->birthAnimation);
    EXPECT_EQ(first->walkAnimation, second->walkAnimation);
    EXPECT_EQ(first->attackAnimation, second->attackAnimation);
    EXPECT_EQ(first->effectAnimation, second->effectAnimation);
    // Weak references watch the shared animations without keeping them alive.
    const WeakRef<Animation> walk(first->walkAnimation);
    const WeakRef<Animation> effect(first->effectAnimation);

    // As at the program's end: the units, the tower and the engine's caches go.
    Director::getInstance()->reset();
    EXPECT_EQ(walk.get(), nullptr) << "a unit's animation outlives every unit and the engine";
    EXPECT_EQ(effect.get(), nullptr) << "a unit's animation outlives every unit and the engine";
}

struct PaceCase {
    const char* name;
    bool hero;
    float summonActive;  // Summon::CompanionRush
    int summonLevel;
    int summonItem;  // Item::CompanionRushPower
    bool belowSavePoint;
    float pace;  // multiple of the unit's own speed
};

// Traced: summon level 1 gives 1.3, level 3 gives 1.36, and item 2 multiplies that by 1.1 to 1.43.
// Below the save point 2 is added: 3, or 1.3 + 2 = 3.3 with the summon.
const PaceCase paceCases[] = {
    {"hero", true, 0, 0, 0, false, 1},
    // Summon 0 hurries soldiers only.
    {"heroDuringTheSummon", true, 600, 1, 0, false, 1},
    {"soldier", false, 0, 0, 0, false, 1},
    {"soldierSummonLevelOne", false, 600, 1, 0, false, 1.3f},
    {"soldierSummonLevelThree", false, 600, 3, 0, false, 1.36f},
    {"soldierSummonWithItem", false, 600, 1, 2, false, 1.43f},  // 1.3 x 1.1
    // Below the save point: 1 + 2.
    {"soldierBelowTheSavePoint", false, 0, 0, 0, true, 3},
    {"heroBelowTheSavePoint", true, 0, 0, 0, true, 3},
    {"soldierSummonBelowTheSavePoint", false, 600, 1, 0, true, 3.3f},
};

class WalkPace : public WorldTest, public ::testing::WithParamInterface<PaceCase>
{};

TEST_P(WalkPace, FollowsSummonZeroAndTheSavePoint)
{
    const PaceCase& c = GetParam();
    data().magicLv[Magic::SavePoint] = 1;  // save point 11
    data().currTopFloor = 15;
    data().soldierLv[2] = 1;
    data().summonActive[Summon::CompanionRush] = c.summonActive;
    data().summonLv[Summon::CompanionRush] = c.summonLevel;
    data().itemLv[Item::CompanionRushPower] = c.summonItem;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    Army* unit = c.hero ? static_cast<Army*>(Hero::create(tower->floors))
                        : static_cast<Army*>(Soldier::create(2, tower->floors));
    tower->addChild(unit);
    (c.hero ? tower->heroes : tower->soldiers).push_back(unit);
    // Floor 13 lies above save point 11 and floor 3 below it.
    unit->moveToFloor(c.belowSavePoint ? 3 : 13);
    ASSERT_GT(framesUntil([&] { return unit->walking; }), 0);
    const float start = unit->getPositionX();
    frames(1);
    const float perFrame = start - unit->getPositionX();
    // The distance walked in one frame toward smaller x, divided by the unit's speed times 350
    // points a second, gives the pace.
    EXPECT_NEAR(perFrame / (unit->speed * 350 * dt), c.pace, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Paces, WalkPace, ::testing::ValuesIn(paceCases), zgtest::RowName());

TEST_F(WorldTest, AUnitIsBornBeforeItWalksAndClimbsFloorByFloor)
{
    data().magicLv[Magic::SavePoint] = 1;  // floors below 11 hold no monster
    data().currTopFloor = 12;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    Hero* hero = Hero::create(tower->floors);
    tower->addChild(hero);
    tower->heroes.push_back(hero);
    hero->moveToFloor(2);
    // A new unit starts at the entrance of its floor (index 1 for floor 2).
    EXPECT_EQ(hero->getPosition(), tower->floors[1]->getEntrancePosition());
    // The birth animation: 6 frames of 0.07 s.
    const int born = framesUntil([&] { return hero->walking; });
    // Floor 2 lies below save point 11, hence the triple pace in the crossing below.
    EXPECT_NEAR(born * dt, 0.42f, 2 * dt);
    const int crossed = framesUntil([&] { return hero->floor == 3; });
    // 460 points at three times 350 points a second.
    EXPECT_NEAR(crossed * dt, 460.0f / (3 * 350 * hero->speed), 2 * dt);
    // Reaching floor 3 puts the hero exactly at that floor's entrance.
    EXPECT_EQ(hero->getPosition(), tower->floors[2]->getEntrancePosition());
    EXPECT_TRUE(hero->walking) << "no second birth on the next floor";
}

TEST_F(WorldTest, AUnitWalkingOffTheLastFloorLeavesTheTower)
{
    data().currTopFloor = 50;
    ScriptedRandom random(99);
    buildTower();
    Monster* boss = tower->floors[49]->monsters.front();
    // The boss is marked dead and removed by hand so that nothing stands on floor 50.
    boss->isDead = true;
    boss->die();
    data().towerReady = false;  // no clear yet: nothing but the walk decides
    Hero* hero = Hero::create(tower->floors);
    tower->addChild(hero);
    tower->heroes.push_back(hero);
    hero->moveToFloor(50);
    // Waits up to 600 frames; a positive count means the hero list emptied.
    const int gone = framesUntil([&] { return tower->heroes.empty(); }, 600);
    EXPECT_GT(gone, 0);
    EXPECT_FALSE(data().towerCleared);
}

TEST_F(WorldTest, OnAClearedTowerUnitsVanishAtTheEndOfTheirFloor)
{
    data().currTopFloor = 5;
    data().soldierLv[0] = 1;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    tap(floorPoint(2));
    framesUntil([&] { return tower->heroes.front()->walking; });
    // Set once the first hero is walking, so it is mid-floor when the tower counts as cleared.
    data().towerCleared = true;
    const size_t soldiersBefore = tower->soldiers.size();
    tap(floorPoint(3));
    EXPECT_EQ(tower->heroes.size(), 1u) << "taps are ignored";
    const int gone = framesUntil([&] { return tower->heroes.empty(); }, 200);
    EXPECT_GT(gone, 0);
    // 600 frames pass with job 0 recruited, and the soldier count must not move.
    frames(600);
    EXPECT_EQ(tower->soldiers.size(), soldiersBefore) << "no soldier joins a cleared tower";
}

TEST_F(WorldTest, AfterTheTowerResetTheTowerStandsStill)
{
    data().soldierLv[0] = 1;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    tap(floorPoint(1));
    frames(40);
    Army* hero = tower->heroes.front();
    // Set after 40 frames of walking and counting; then both position and timer must freeze.
    data().towerReset = true;
    const Vec2 position = hero->getPosition();
    const float timer = tower->soldierTimers[0];
    frames(120);
    EXPECT_EQ(hero->getPosition(), position);
    EXPECT_EQ(tower->soldierTimers[0], timer);
}

}  // namespace
