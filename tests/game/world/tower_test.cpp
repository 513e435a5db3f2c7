/*
 * Tests of the tower's rules: floors opening and the climb records, treasure boxes being placed,
 * kept and opened, soldiers joining on timers, taps summoning heroes within the cap, finished
 * units leaving, and the crowd at a downed last-floor boss. Each test writes the game data first
 * and calls recalculate() where derived values matter. It then fixes the random draws with
 * ScriptedRandom, builds the tower and steps frames. Results are read back both from data() and
 * from the saved keys through savedInt.
 */
#include "tests/game/world/WorldFixture.h"

#include "game/state/GameTables.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/InfoBar.h"
#include "game/world/Floor.h"
#include "game/world/Monster.h"
#include "game/world/Soldier.h"
#include "game/world/Tower.h"
#include "game/world/Treasure.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

// Damage equal to maxHp downs a full-health monster at once, as the last-floor test checks isDown
// straight after. The tower only reacts to the death in later frames.
void kill(Monster* monster)
{
    monster->takeDamage(monster->maxHp);
}

// One row: the tower being climbed, the top tower reached, the record tower and its record floor,
// and the record floor expected once floor 4 opens.
struct UnlockCase {
    const char* name;
    int tower;
    int topTower;
    int recordTower;
    int recordFloor;
    int expectedRecordFloor;
};

// Traced: on tower 0 the record 3 follows the climb to 4; a record of 10 is above 4 and stays;
// tower 1 lies below record tower 2, so the record stays at 2; tower 2 lies above record tower 1,
// so the record becomes 4.
const UnlockCase unlockCases[] = {
    {"recordFollowsTheClimb", 0, 0, 0, 3, 4},
    {"higherRecordStays", 0, 0, 0, 10, 10},
    {"towerBelowTheRecordTowerNeverRaisesIt", 1, 2, 2, 2, 2},
    {"towerAboveTheRecordTowerRaisesIt", 2, 2, 1, 2, 4},
};

class FloorUnlock : public WorldTest, public ::testing::WithParamInterface<UnlockCase>
{};

// With the top floor at 3, the monster on floor 3 (index 2) is killed, so floor 4 (index 3) is the
// one expected to open.
TEST_P(FloorUnlock, TheNextFloorOpensTheFrameAfterTheTopMonsterFalls)
{
    const UnlockCase& c = GetParam();
    data().currTower = c.tower;
    data().topTower = c.topTower;
    data().allRdTopTower = c.recordTower;
    data().allRdTopTowerFloor = c.recordFloor;
    data().currTopFloor = 3;
    ScriptedRandom random(99);
    buildTower();
    // Checked before the kill, so the later isCovered() check shows the unlock uncovered it.
    ASSERT_TRUE(tower->floors[3]->isCovered());
    kill(tower->floors[2]->monsters.front());

    // The floor notes the death in its own update, after the unlock test of that frame.
    frames(1);
    EXPECT_EQ(data().currTopFloor, 3);
    frames(1);
    EXPECT_EQ(data().currTopFloor, 4);
    EXPECT_EQ(savedInt("CURR_TOP_FLOOR_KEY"), 4) << "saved at once";
    EXPECT_FALSE(tower->floors[3]->isCovered());
    EXPECT_EQ(data().allRdTopTowerFloor, c.expectedRecordFloor);
    // Rows whose record stays do not check the saved key, because the test only set the record in
    // memory.
    if (c.expectedRecordFloor != c.recordFloor) {
        EXPECT_EQ(savedInt("ALL_RD_TOP_TOWER_FLOOR_KEY"), c.expectedRecordFloor);
    }
    // Opening a floor is not clearing the tower.
    EXPECT_FALSE(data().towerCleared);
}

INSTANTIATE_TEST_SUITE_P(Records, FloorUnlock, ::testing::ValuesIn(unlockCases), zgtest::RowName());

// One row: the towers as in UnlockCase, the floor that opens, the scripted draw and whether that
// floor gets a box.
struct TreasureCase {
    const char* name;
    int tower;
    int topTower;
    int newFloor;
    int draw;
    bool box;
};

// Traced: while tower equals topTower, tower 0 boxes floors 25 and 45 and other towers box
// multiples of 30, whatever the draw; a draw of 0 on any other floor gives nothing. When the tower
// lies below topTower, only the draw decides: 9 boxes and 10 does not.
const TreasureCase treasureCases[] = {
    // First climb of tower 0: floors 25 and 45.
    {"firstTowerFloor25", 0, 0, 25, 99, true},
    {"firstTowerFloor45", 0, 0, 45, 99, true},
    {"firstTowerFloor30", 0, 0, 30, 0, false},
    // Other towers: every 30th floor.
    {"otherTowerFloor30", 1, 1, 30, 99, true},
    {"otherTowerFloor60", 1, 1, 60, 99, true},
    {"otherTowerFloor25", 1, 1, 25, 0, false},
    // A cleared tower: one time in ten.
    {"clearedTowerDrawNine", 1, 2, 60, 9, true},
    {"clearedTowerDrawTen", 1, 2, 60, 10, false},
    {"clearedFirstTowerDrawNine", 0, 1, 25, 9, true},
    {"clearedFirstTowerDrawTen", 0, 1, 25, 10, false},
};

class TreasurePlacement : public WorldTest, public ::testing::WithParamInterface<TreasureCase>
{};

TEST_P(TreasurePlacement, FollowsTheTowerAndTheClimb)
{
    const TreasureCase& c = GetParam();
    data().currTower = c.tower;
    data().topTower = c.topTower;
    // The top floor is one below the new floor, so killing the monster at index newFloor - 2 opens
    // floor newFloor. That floor sits at index newFloor - 1, and two frames are needed as in
    // FloorUnlock.
    data().currTopFloor = c.newFloor - 1;
    ScriptedRandom random(c.draw);
    buildTower();
    kill(tower->floors[c.newFloor - 2]->monsters.front());
    frames(2);
    ASSERT_EQ(data().currTopFloor, c.newFloor);
    EXPECT_EQ(tower->floors[c.newFloor - 1]->hasTreasure, c.box);
    // treasureFloor holds the floor number of the box, and 0 when there is none.
    EXPECT_EQ(data().treasureFloor, c.box ? c.newFloor : 0);
    EXPECT_EQ(savedInt("TREASURE_FLOOR_KEY", 0), c.box ? c.newFloor : 0);
}

INSTANTIATE_TEST_SUITE_P(Floors, TreasurePlacement, ::testing::ValuesIn(treasureCases), zgtest::RowName());

// Floor 25 on a first climb of tower 0 always gets a box. The tower is then dropped, the data
// reloaded and the tower rebuilt, to show that the box comes back from the saved treasure floor
// alone.
TEST_F(WorldTest, AnUnopenedBoxIsThereAgainAfterAReload)
{
    data().currTopFloor = 24;
    ScriptedRandom random(99);
    buildTower();
    kill(tower->floors[23]->monsters.front());
    frames(2);
    ASSERT_TRUE(tower->floors[24]->hasTreasure);
    dropTower();

    // Load first, then recalculate, the same order the tests use before any build.
    data().load();
    data().recalculate();
    EXPECT_EQ(data().currTopFloor, 25);
    buildTower();
    EXPECT_TRUE(tower->floors[24]->hasTreasure);
    EXPECT_FALSE(tower->floors[23]->hasTreasure);
}

TEST_F(WorldTest, TheFirstUnitWalkingIntoABoxOpensItOnce)
{
    // A saved treasureFloor of 25 under a top floor of 30 puts the box on floor 25 as the tower is
    // built.
    data().currTopFloor = 30;
    data().treasureFloor = 25;
    data().itemLv[Item::HeroesPerTap] = 1;  // two heroes a tap, walking side by side
    data().recalculate();
    ScriptedRandom random(99);  // item draw: 99 % 10 is 9, then 99 % 23 + 1 is item 8
    buildTower();
    Floor* room = tower->floors[24];
    ASSERT_TRUE(room->hasTreasure);
    kill(room->monsters.front());
    tap(floorPoint(25));
    ASSERT_EQ(tower->heroes.size(), 2u);
    // A positive count means both heroes reached floor 26 within framesUntil's limit, so both
    // passed the box.
    const int crossed = framesUntil([&] { return tower->heroes[0]->floor == 26 && tower->heroes[1]->floor == 26; });
    ASSERT_GT(crossed, 0);

    EXPECT_TRUE(room->treasure->opened);
    // Item 8, the one the draw picked, is Item::CoinMonsterChance, and two heroes passing still
    // give a single level.
    EXPECT_EQ(data().itemLv[Item::CoinMonsterChance], 1) << "one level, however many units pass";
    EXPECT_EQ(savedInt("ITEM_LV_KEY_[8]"), 1);
    // Opening clears the treasure floor in memory and in the save, so the box cannot come back
    // after a reload.
    EXPECT_EQ(data().treasureFloor, 0);
    EXPECT_EQ(savedInt("TREASURE_FLOOR_KEY"), 0);
    // The message names the item through itemNames[8].
    EXPECT_EQ(infoBar->getMessageLabel()->getText(), "发现宝箱了！\n获得了[" + itemNames[8] + "]！");
}

// One row: the draws fed to the box in order, and the item expected.
struct ItemCase {
    const char* name;
    std::vector<int> draws;
    int item;
};

class TreasureItem : public WorldTest, public ::testing::WithParamInterface<ItemCase>
{};

// Traced: a first draw of 0 or 2 (below 3 of 10) gives item 0. A first draw from 3 to 9 makes a
// second draw choose among the 23 others as draw % 23 + 1: 0 gives 1, 22 gives 23, and 45 gives 45
// % 23 + 1 = 23.
TEST_P(TreasureItem, ThreeInTenGiveItemZeroAndTheRestShareTheOthers)
{
    const ItemCase& c = GetParam();
    ScriptedRandom random(0, std::deque<int>(c.draws.begin(), c.draws.end()));
    // Starting at level 4, a result of 5 shows open() raised the item it returned by exactly one.
    data().itemLv[c.item] = 4;
    Treasure* box = Treasure::create();
    EXPECT_EQ(box->open(), c.item);
    EXPECT_EQ(data().itemLv[c.item], 5);
    EXPECT_EQ(savedInt(StringUtils::format("ITEM_LV_KEY_[%d]", c.item)), 5);
}

INSTANTIATE_TEST_SUITE_P(Draws, TreasureItem,
                         ::testing::Values(ItemCase{"drawZero", {0}, 0}, ItemCase{"drawTwo", {2}, 0},
                                           ItemCase{"drawThreeThenFirstOther", {3, 0}, 1},
                                           ItemCase{"drawNineThenLastOther", {9, 22}, 23},
                                           ItemCase{"secondDrawWrapsToLast", {5, 45}, 23}),
                         zgtest::RowName());

class SoldierTimer : public WorldTest, public ::testing::WithParamInterface<int>
{};

// Only the job under test is recruited. The soldier must come no sooner than its interval and
// within two frames after it.
TEST_P(SoldierTimer, EachRecruitedJobJoinsOnItsOwnInterval)
{
    const int job = GetParam();
    data().soldierLv[job] = 1;
    data().recalculate();
    const float interval = data().soldierInterval[job];
    ScriptedRandom random(99);
    buildTower();
    const int waited = framesUntil([&] { return !tower->soldiers.empty(); });
    EXPECT_GE(waited * dt, interval);
    EXPECT_LT(waited * dt, interval + 2 * dt);
    Army* soldier = tower->soldiers.front();
    EXPECT_EQ(soldier->job, job);
    // A new soldier starts on the save point floor.
    EXPECT_EQ(soldier->floor, data().savePointFloor);
    // The job starts again from 0; jobs not recruited never count.
    for (int other = 0; other < 9; ++other)
        EXPECT_EQ(tower->soldierTimers[other], 0.0f) << other;
}

// Names the rows job0 to job8.
INSTANTIATE_TEST_SUITE_P(Jobs, SoldierTimer, ::testing::Range(0, 9),
                         [](const auto& info) { return "job" + std::to_string(info.param); });

TEST_F(WorldTest, SummonZeroStretchesEveryJobsInterval)
{
    data().soldierLv[0] = 1;
    data().summonActive[Summon::CompanionRush] = 600;
    data().summonLv[Summon::CompanionRush] = 1;
    data().recalculate();
    // The 1.5 stretch is not in soldierInterval, which recalculate() computed with the summon
    // already active; it is applied while the tower counts.
    const float stretched = data().soldierInterval[0] * 1.5f;
    ScriptedRandom random(99);
    buildTower();
    const int waited = framesUntil([&] { return !tower->soldiers.empty(); });
    EXPECT_GE(waited * dt, stretched);
    EXPECT_LT(waited * dt, stretched + 2 * dt);
}

struct StartCase {
    const char* name;
    float summonActive;  // Summon::TopFloorLift
    int draw;
    int startFloor;
};

class SoldierStart : public WorldTest, public ::testing::WithParamInterface<StartCase>
{};

// Traced at level 1 (40 percent), top floor 7: an idle summon starts the soldier on floor 1; an
// active summon with draw 39 sends it to floor 7, and draw 40 falls outside the chance, giving
// floor 1.
TEST_P(SoldierStart, SummonTwoSendsSomeSoldiersStraightToTheTopFloor)
{
    const StartCase& c = GetParam();
    data().soldierLv[0] = 1;
    data().summonActive[Summon::TopFloorLift] = c.summonActive;
    data().summonLv[Summon::TopFloorLift] = 1;  // 40 percent
    data().currTopFloor = 7;
    data().recalculate();
    ScriptedRandom random(c.draw);
    buildTower();
    ASSERT_GT(framesUntil([&] { return !tower->soldiers.empty(); }), 0);
    EXPECT_EQ(tower->soldiers.front()->floor, c.startFloor);
}

INSTANTIATE_TEST_SUITE_P(Draws, SoldierStart,
                         ::testing::Values(StartCase{"summonIdle", 0, 0, 1},
                                           StartCase{"drawInsideTheChance", 900, 39, 7},
                                           StartCase{"drawPastTheChance", 900, 40, 1}),
                         zgtest::RowName());

// Job 3 is not recruited at first, so its timer stays 0 through 120 frames. Recruited mid-climb,
// it counts from 0; 60 frames give 1.0 s, short of its interval, so no soldier comes yet.
TEST_F(WorldTest, AJobRecruitedDuringTheClimbStartsCountingFromZero)
{
    ScriptedRandom random(99);
    buildTower();
    frames(120);
    EXPECT_EQ(tower->soldierTimers[3], 0);
    data().soldierLv[3] = 1;
    data().recalculate();
    frames(60);
    EXPECT_NEAR(tower->soldierTimers[3], 1.0f, 1e-4);
    EXPECT_TRUE(tower->soldiers.empty());
}

struct TapCase {
    const char* name;
    int savePointMagic;  // Magic::SavePoint
    int topFloor;
    int floor;  // tapped floor, 0 for outside the tower
    size_t heroes;
};

// Traced: with top floor 3, floors 1 and 3 summon but covered floor 4 does not. Save point magic 1
// puts the save point at floor 11, so floor 12 summons and floor 5 does not. A point beside the
// tower summons nothing.
const TapCase tapCases[] = {
    {"firstFloor", 0, 3, 1, 1},          {"topFloor", 0, 3, 3, 1},           {"coveredFloor", 0, 3, 4, 0},
    {"aboveTheSavePoint", 1, 15, 12, 1}, {"belowTheSavePoint", 1, 15, 5, 0}, {"besideTheTower", 0, 3, 0, 0},
};

class TapSummon : public WorldTest, public ::testing::WithParamInterface<TapCase>
{};

TEST_P(TapSummon, SummonsOnOpenFloorsFromTheSavePointUp)
{
    const TapCase& c = GetParam();
    data().magicLv[Magic::SavePoint] = c.savePointMagic;
    data().currTopFloor = c.topFloor;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    // Outside the tower: x = 5 at floor 1's height.
    const Vec2 point = c.floor ? floorPoint(c.floor) : Vec2(5, floorPoint(1).y);
    touchBegan(point);
    EXPECT_EQ(tower->heroes.size(), c.heroes);
    EXPECT_TRUE(tower->touching) << "a touch that summons nothing still counts as held";
    if (c.heroes) {
        EXPECT_EQ(tower->heroes.front()->floor, c.floor);
        // totalSummonHero counts each summoned hero.
        EXPECT_EQ(data().totalSummonHero, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Places, TapSummon, ::testing::ValuesIn(tapCases), zgtest::RowName());

struct CapCase {
    const char* name;
    int capMagic;   // Magic::HeroCap: cap 5 + 2 a level
    int extraItem;  // Item::HeroesPerTap: one more hero a tap per level
    int alreadyOut;
    size_t summoned;
};

// Traced: cap 5 with item 2 gives 3 a tap, so 3 from none out and 2 when 3 are out. One place left
// gives 1, and a full cap gives 0. Cap magic 1 makes the cap 7, and item 1 gives 2 a tap, both
// fitting beside 5.
const CapCase capCases[] = {
    {"threeOfFiveFree", 0, 2, 0, 3}, {"twoPlacesLeftGiveTwoNotThree", 0, 2, 3, 2},
    {"onePlaceLeft", 0, 0, 4, 1},    {"capReached", 0, 0, 5, 0},
    {"raisedCap", 1, 1, 5, 2},
};

class HeroCap : public WorldTest, public ::testing::WithParamInterface<CapCase>
{};

TEST_P(HeroCap, ATapNeverSummonsPastTheCap)
{
    const CapCase& c = GetParam();
    data().magicLv[Magic::HeroCap] = c.capMagic;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    // These taps come before the item is raised, so each adds a single hero.
    for (int i = 0; i < c.alreadyOut; ++i)
        tap(floorPoint(1));
    ASSERT_EQ(tower->heroes.size(), static_cast<size_t>(c.alreadyOut));
    data().itemLv[Item::HeroesPerTap] = c.extraItem;
    tap(floorPoint(1));
    EXPECT_EQ(tower->heroes.size() - c.alreadyOut, c.summoned);
}

INSTANTIATE_TEST_SUITE_P(Caps, HeroCap, ::testing::ValuesIn(capCases), zgtest::RowName());

TEST_F(WorldTest, HoldToSummonRepeatsEveryTenthOfASecondUntilTheFingerLeaves)
{
    // Floor 2 lies below save point 11, so only the held summon can place heroes there.
    data().magicLv[Magic::SavePoint] = 1;  // save point 11: the held floor lies below it
    data().currTopFloor = 15;
    data().summonActive[Summon::HeroSwarm] = 300;
    data().summonLv[Summon::HeroSwarm] = 1;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    touchBegan(floorPoint(2));
    ASSERT_TRUE(tower->heroes.empty()) << "a tap below the save point summons nothing";

    std::vector<int> summonFrames;
    // The callback gets the frame number counted from 1, which is why the first summon is expected
    // at frame 1.
    frames(61, [&](int frame) {
        if (tower->heroes.size() > summonFrames.size()) {
            summonFrames.push_back(frame);
            EXPECT_EQ(tower->heroes.back()->floor, 2) << "summoned where the finger is";
        }
    });
    // At 60 frames a second, a summon every 0.1 s lands 6 or 7 frames apart. Nine or more summons
    // fit in 61 frames.
    ASSERT_GE(summonFrames.size(), 9u);
    EXPECT_EQ(summonFrames.front(), 1);
    for (size_t i = 1; i < summonFrames.size(); ++i) {
        const int gap = summonFrames[i] - summonFrames[i - 1];
        EXPECT_TRUE(gap == 6 || gap == 7) << "gap " << gap << " before summon " << i;
    }

    touchCancelled(floorPoint(2));
    const size_t held = tower->heroes.size();
    frames(30);
    EXPECT_EQ(tower->heroes.size(), held) << "a cancelled touch ends the hold";
}

// Three heroes are tapped out, and two soldiers are forced by pushing job 0's timer past its
// interval in two frames.
TEST_F(WorldTest, FinishedUnitsLeaveBothListsInTheSameFrame)
{
    data().soldierLv[0] = 1;
    data().currTopFloor = 3;
    data().recalculate();
    ScriptedRandom random(99);
    buildTower();
    for (int i = 0; i < 3; ++i)
        tap(floorPoint(1));
    for (int i = 0; i < 2; ++i) {
        tower->soldierTimers[0] = 100;  // due at the next frame
        frames(1);
    }
    ASSERT_EQ(tower->soldiers.size(), 2u);
    Army* goneHero = tower->heroes[1];
    Army* goneSoldier = tower->soldiers[0];
    Army* keptHero = tower->heroes[2];
    Army* keptSoldier = tower->soldiers[1];
    // Retained so the pointers stay valid after removal, letting getParent() be checked; each
    // retain is released at the end.
    goneHero->retain();
    goneSoldier->retain();
    // A scale of 0 is what the tower takes as finished here. One frame must drop both units from
    // their lists and from the tower, keeping the order of the others.
    goneHero->setScale(0);
    goneSoldier->setScale(0);
    frames(1);
    EXPECT_EQ(tower->heroes.size(), 2u);
    EXPECT_EQ(tower->heroes[1], keptHero);
    ASSERT_EQ(tower->soldiers.size(), 1u);
    EXPECT_EQ(tower->soldiers[0], keptSoldier);
    EXPECT_EQ(goneHero->getParent(), nullptr);
    EXPECT_EQ(goneSoldier->getParent(), nullptr);
    goneHero->release();
    goneSoldier->release();
}

TEST_F(WorldTest, ADyingHeroTakesItsHitWithItAndIsRemovedAfterwards)
{
    data().currTopFloor = 10;  // 2600 hit points, a counter of 430
    ScriptedRandom random(99);
    buildTower();
    Monster* monster = tower->floors[9]->monsters.front();
    tap(floorPoint(10));
    Army* hero = tower->heroes.front();
    hero->retain();
    int hits = 0;
    int deathFrame = 0;
    int removalFrame = 0;
    // hp is compared through toString(), and each change of that string counts as one hit.
    std::string hp = monster->hp.toString();
    frames(200, [&](int frame) {
        if (monster->hp.toString() != hp) {
            hp = monster->hp.toString();
            ++hits;
        }
        if (!deathFrame && hero->isDead)
            deathFrame = frame;
        if (!removalFrame && tower->heroes.empty())
            removalFrame = frame;
    });
    EXPECT_EQ(hits, 1);
    ASSERT_GT(deathFrame, 0);
    // Removal waits at least 42 frames after death: 12 for the effect and 30 for the death arc.
    EXPECT_GE(removalFrame, deathFrame + 12 + 30) << "after the effect ends and the death arc";
    EXPECT_EQ(hero->getParent(), nullptr);
    hero->release();
}

// Nine soldiers, one of each job, every frame, all born on the last floor.
class SoldiersAtTheLastFloor : public WorldTest
{
protected:
    // recalculate() derives the save point from the magic level, so the override to floor 50 comes
    // after it and after the build.
    void SetUp() override
    {
        WorldTest::SetUp();
        for (int job = 0; job < jobCount; ++job)
            data().soldierLv[job] = 1;
        data().currTopFloor = 50;
        data().recalculate();
        buildTower();
        data().savePointFloor = 50;
        boss = tower->floors[49]->monsters.front();
    }

    // Each frame every timer is pushed past its interval, so nine soldiers, one per job, join each
    // frame.
    void spawnEveryJob(int frameCount)
    {
        for (int frame = 0; frame < frameCount; ++frame) {
            for (float& timer : tower->soldierTimers)
                timer = 100;  // due at the next frame
            frames(1);
        }
    }

    // Held as a member so the scripted draws last for the whole test, build included.
    ScriptedRandom random{99};
    Monster* boss = nullptr;
};

// 7 frames of 9 soldiers make 63, and all are kept while the boss stands.
TEST_F(SoldiersAtTheLastFloor, AStandingBossTakesEveryComer)
{
    spawnEveryJob(7);
    EXPECT_EQ(tower->soldiers.size(), 63u);
}

// A downed boss strikes back no more, so nothing would ever end the soldiers
// that keep walking in while the finishing tap does not come.
TEST_F(SoldiersAtTheLastFloor, ADownedBossKeepsTheFirstFiftyAndTheTowerStopsGrowing)
{
    kill(boss);
    ASSERT_TRUE(boss->isDown);
    // 6 frames bring 54 soldiers, of which the first 50 are kept.
    spawnEveryJob(6);
    ASSERT_EQ(tower->soldiers.size(), 50u);
    const Army* firstComer = tower->soldiers.front();
    const auto towerNodes = tower->getChildrenCount();

    // 1,800 more arrive; the count, the first comer and the tower's child count must all stay as
    // they were.
    spawnEveryJob(200);
    EXPECT_EQ(tower->soldiers.size(), 50u);
    EXPECT_EQ(tower->soldiers.front(), firstComer) << "the first comers stay";
    EXPECT_EQ(tower->getChildrenCount(), towerNodes) << "1,800 later soldiers left nothing behind";
}

}  // namespace
