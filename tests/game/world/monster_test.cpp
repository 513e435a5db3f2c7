/*
 * Checks Monster from creation to revival: stats by tower, floor and weakening item, coin-monster
 * kind and picture from scripted draws, boss contact offsets, counter-attack divisors,
 * regeneration waits, revival, the downed boss, gauge refresh and the save point. Each case
 * creates its ScriptedRandom before the monster, so every draw made at creation or revival comes
 * from the script. A fallback of 99 lies above every coin chance tested here, so those monsters
 * come out regular. Tests that need frames use buildFloor, which puts the floor in the driven
 * scene without a tower.
 */
#include "tests/game/world/WorldFixture.h"

#include "game/world/Floor.h"
#include "game/world/Monster.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

// The expected values are strings because HugeNumber is compared through toString; tower counts
// from 0, floor from 1.
struct StatCase {
    const char* name;
    int tower;
    int floor;
    int weakeningItem;  // Item::MonsterHitPointsCut
    const char* hp;
    const char* attack;
    const char* coins;
};

// Worked out by hand with exact single-precision factors, each product truncated.
const StatCase statCases[] = {
    {"firstFloor", 0, 1, 0, "4", "2", "3"},
    {"floor10", 0, 10, 0, "2600", "430", "280"},
    {"floor11", 0, 11, 0, "3120", "516", "302"},
    // 2600 x 1.2^4 x 1.4: the single-precision 1.4 lands just under 7546.
    {"floor15", 0, 15, 0, "7545", "1245", "410"},
    {"floor49", 0, 49, 0, "27297584", "4501435", "5543"},
    // The boss floor takes x4 at its own level; 280 x 1.08 forty times is 5986.
    {"bossFloor", 0, 50, 0, "109190336", "18005740", "5986"},
    // The first floor of tower 1 is level 46, as hard as floor 46 of tower 0.
    {"floor46", 0, 46, 0, "15797212", "2604998", "4401"},
    {"secondTowerFirstFloor", 1, 1, 0, "15797212", "2604998", "4401"},
    // Level 80 is tower 1's own floor count, so that step is x4, not x2.
    {"secondTowerFloor34", 1, 34, 0, "47637458833", "7855526172", "55729"},
    {"secondTowerFloor35", 1, 35, 0, "190549835332", "31422104688", "60187"},
    // Item 14 weakens hit points only: 2600 / 1.1 and 7545 / 1.05.
    {"floor10WeakenedTwice", 0, 10, 2, "2363", "430", "280"},
    {"floor15WeakenedOnce", 0, 15, 1, "7185", "1245", "410"},
};

// Mixes the world fixture's setup with gtest's parameter access for one table row.
class MonsterStats : public WorldTest, public ::testing::WithParamInterface<StatCase>
{};

TEST_P(MonsterStats, FollowTheLevelTablesAndTheGrowthSteps)
{
    const StatCase& c = GetParam();
    ScriptedRandom random(99);
    // The item level is set before create, because the expected hit points for a row already
    // include it.
    data().itemLv[Item::MonsterHitPointsCut] = c.weakeningItem;
    Monster* monster = Monster::create(c.floor, c.tower);
    EXPECT_EQ(monster->maxHp.toString(), c.hp);
    // A new monster starts at full hit points.
    EXPECT_EQ(monster->hp.toString(), c.hp);
    EXPECT_EQ(monster->attack.toString(), c.attack);
    EXPECT_EQ(monster->coinReward.toString(), c.coins);
}

INSTANTIATE_TEST_SUITE_P(Levels, MonsterStats, ::testing::ValuesIn(statCases), zgtest::RowName());

// A draw below the coin chance in percent makes a coin monster: at 2 percent a draw of 1 hits and
// a draw of 2 misses.
struct KindCase {
    const char* name;
    int coinMagic;  // Magic::CoinMonsterChance
    int coinItem;   // Item::CoinMonsterChance
    int floor;
    int coinDraw;
    bool coin;
};

// Hit and miss rows sit at the chance minus one and at the chance itself, pinning the boundary;
// for 4 percent the draw 3 hits and the draw 4 misses.
const KindCase kindCases[] = {
    {"twoPercentHit", 0, 0, 11, 1, true},
    {"twoPercentMiss", 0, 0, 11, 2, false},
    // Never on floors 1 to 10.
    {"floor10", 0, 0, 10, 0, false},
    {"firstFloorWithEveryBonus", 9, 9, 1, 0, false},
    {"magicOneFourPercentHit", 1, 0, 11, 3, true},
    {"magicOneFourPercentMiss", 1, 0, 11, 4, false},
    {"magicThreeFivePercentHit", 3, 0, 11, 4, true},
    {"magicThreeFivePercentMiss", 3, 0, 11, 5, false},
    // 5 x 1.2 = 6 percent.
    {"magicAndItemSixPercentHit", 3, 2, 11, 5, true},
    {"magicAndItemSixPercentMiss", 3, 2, 11, 6, false},
    // 2 x 2 = 4 percent.
    {"itemDoublesToFourPercentHit", 0, 10, 11, 3, true},
    {"itemDoublesToFourPercentMiss", 0, 10, 11, 4, false},
};

class MonsterKind : public WorldTest, public ::testing::WithParamInterface<KindCase>
{};

TEST_P(MonsterKind, CoinMonstersFollowTheirChanceAndStayOffTheLowFloors)
{
    const KindCase& c = GetParam();
    data().magicLv[Magic::CoinMonsterChance] = c.coinMagic;
    data().itemLv[Item::CoinMonsterChance] = c.coinItem;
    // The first scripted draw decides the kind and the second the picture; any later draw gives 0.
    ScriptedRandom random(0, {c.coinDraw, 38});  // 38 picks picture 3
    Monster* monster = Monster::create(c.floor, 0);
    EXPECT_EQ(monster->isCoinMonster, c.coin);
    EXPECT_EQ(monster->spriteIndex, 3);
    // For this picture a coin monster takes contact offset 35 and a regular one 105.
    EXPECT_EQ(monster->contactOffset, c.coin ? 35 : 105);
    EXPECT_FALSE(monster->isBoss);
}

INSTANTIATE_TEST_SUITE_P(Chances, MonsterKind, ::testing::ValuesIn(kindCases), zgtest::RowName());

TEST_F(WorldTest, BossesTakeTheirTowersContactOffsetAndNeverDraw)
{
    // Both arrays are indexed by tower: each tower's boss floor and the contact offset it takes.
    const int offsets[] = {90, 40, 40, 35, 10};
    const int floors[] = {50, 80, 110, 140, 170};
    for (int tower = 0; tower < 5; ++tower) {
        // A fresh script for each tower makes drawsTaken count only that boss's creation, so zero
        // shows a boss makes no draw at all.
        ScriptedRandom random(0);
        Monster* boss = Monster::create(floors[tower], tower);
        EXPECT_TRUE(boss->isBoss) << tower;
        EXPECT_FALSE(boss->isCoinMonster) << tower;
        EXPECT_EQ(boss->contactOffset, offsets[tower]) << tower;
        EXPECT_EQ(random.drawsTaken(), 0) << tower;
    }
}

// The counter is what getAttack returns for a level-10 monster after the shield and armour
// divisors.
struct CounterCase {
    const char* name;
    float summonActive;  // Summon::AttackShield
    int summonLevel;
    int summonItem;       // Item::AttackShieldPower
    int armourItem;       // Item::MonsterAttackCut
    const char* counter;  // of a level-10 monster (attack 430)
};

// Each divided value is truncated: 430 / 1.2 = 358.3 gives 358, and 430 / 1.1 = 390.9 gives 390.
const CounterCase counterCases[] = {
    {"undivided", 0, 0, 0, 0, "430"},         {"summonLevelOne", 30, 1, 0, 0, "358"},  // 430 / 1.2
    {"summonLevelThree", 30, 3, 0, 0, "330"},                                          // 430 / 1.3
    {"summonWithItem", 30, 1, 2, 0, "325"},                                            // 430 / (1.1 x 1.2)
    {"armourOnly", 0, 0, 0, 2, "390"},                                                 // 430 / 1.1
    {"summonAndArmour", 30, 1, 0, 2, "330"},                                           // 430 / (1.2 + 0.1)
};

class MonsterCounter : public WorldTest, public ::testing::WithParamInterface<CounterCase>
{};

TEST_P(MonsterCounter, IsDividedBySummonFourAndItemSeven)
{
    const CounterCase& c = GetParam();
    data().summonActive[Summon::AttackShield] = c.summonActive;
    data().summonLv[Summon::AttackShield] = c.summonLevel;
    data().itemLv[Item::AttackShieldPower] = c.summonItem;
    data().itemLv[Item::MonsterAttackCut] = c.armourItem;
    ScriptedRandom random(99);
    Monster* monster = Monster::create(10, 0);
    // getAttack is read rather than the attack field, which holds the undivided 430 of the level.
    EXPECT_EQ(monster->getAttack().toString(), c.counter);
}

INSTANTIATE_TEST_SUITE_P(Divisors, MonsterCounter, ::testing::ValuesIn(counterCases), zgtest::RowName());

// waitSeconds is the delay from the damage to the first heal; healedHp is the value after that
// single heal.
struct RegenCase {
    const char* name;
    int floor;
    int regenItem;  // Item::MonsterRegenDelay
    long damage;
    float waitSeconds;
    const char* healedHp;
};

// Floor 10 has 2600 hit points: 2600 - 1000 = 1600, plus a tenth, 260, gives 1860. 2500 + 260
// would pass 2600 and stops there. A level-2 item gives 3.0 x 1.1 = 3.3 s. Floor 1 has 4 hit
// points: 4 - 2 = 2, and the heal of 1 gives 3.
const RegenCase regenCases[] = {
    {"tenthOfTheMaximum", 10, 0, 1000, 3.0f, "1860"},
    // Item 17 stretches the wait by 5 percent a level.
    {"itemStretchesTheWait", 10, 2, 1000, 3.3f, "1860"},
    {"neverAboveTheMaximum", 10, 0, 100, 3.0f, "2600"},
    // A tenth of 4 rounds to 0: it heals 1.
    {"atLeastOne", 1, 0, 2, 3.0f, "3"},
};

class MonsterRegen : public WorldTest, public ::testing::WithParamInterface<RegenCase>
{};

TEST_P(MonsterRegen, HealsATenthAfterTheWait)
{
    const RegenCase& c = GetParam();
    data().itemLv[Item::MonsterRegenDelay] = c.regenItem;
    data().currTopFloor = c.floor;
    ScriptedRandom random(99);
    Floor* room = buildFloor(c.floor);
    Monster* monster = room->monsters.front();
    HugeNumber damage;
    damage = c.damage;
    monster->takeDamage(damage);
    const std::string wounded = monster->hp.toString();
    // The wait ends on the first frame whose hit point text differs from the wounded value.
    const int waited = framesUntil([&] { return monster->hp.toString() != wounded; });
    // The heal comes on the first frame past the wait, not before.
    EXPECT_GT(waited * dt, c.waitSeconds);
    // For a 3 s wait this allows the heal on frame 181 or 182 at 60 frames a second.
    EXPECT_LE(waited * dt, c.waitSeconds + 2 * dt);
    EXPECT_EQ(monster->hp.toString(), c.healedHp);
}

INSTANTIATE_TEST_SUITE_P(Waits, MonsterRegen, ::testing::ValuesIn(regenCases), zgtest::RowName());

TEST_F(WorldTest, AFullMonsterKeepsItsRegenerationTimerAtZero)
{
    ScriptedRandom random(99);
    // This monster is never damaged; 300 frames are 5 s, longer than any wait in the regeneration
    // table.
    Monster* monster = buildFloor(5)->monsters.front();
    frames(300);
    EXPECT_EQ(monster->regenTimer, 0);
}

TEST_F(WorldTest, ADeadMonsterRevivesAfterThreeSecondsAndFightsAfterItsAppearance)
{
    data().currTopFloor = 20;
    ScriptedRandom random(99);
    // Floor 12 lies below the top floor of 20.
    Floor* room = buildFloor(12);
    Monster* monster = room->monsters.front();
    // Damage equal to the maximum kills a regular monster outright.
    monster->takeDamage(monster->maxHp);
    ASSERT_TRUE(monster->isDead);
    // The floor counts its living monsters on the next frame, so one frame runs before the check.
    frames(1);
    EXPECT_EQ(room->monstersAlive, 0);

    // The +1 adds the frame already run after the death, so revived counts every frame from death;
    // 3 s is 180 frames.
    const int revived = 1 + framesUntil([&] { return monster->hp.toString() == monster->maxHp.toString(); });
    EXPECT_GT(revived * dt, 3.0f);
    EXPECT_LE(revived * dt, 3.0f + 2 * dt);
    // Still dead for the battle while the appearance plays (0.7 s).
    EXPECT_TRUE(monster->isDead);
    // The appearance lasts 0.7 s, about 42 frames, and the check allows 3 frames either way.
    const int appeared = framesUntil([&] { return !monster->isDead; });
    EXPECT_NEAR(appeared * dt, 0.7f, 3 * dt);
    frames(1);
    EXPECT_EQ(room->monstersAlive, 1);
    // A finished appearance leaves the body fully opaque.
    EXPECT_EQ(monster->body->getOpacity(), 255);
}

TEST_F(WorldTest, ARevivedMonsterDrawsItsKindAnew)
{
    data().currTopFloor = 20;
    // The first draw of each pair decides the kind: 99 gives a regular monster here, and the 0
    // pushed later gives a coin monster.
    ScriptedRandom random(0, {99, 3});  // a regular monster first
    Floor* room = buildFloor(12);
    Monster* monster = room->monsters.front();
    ASSERT_FALSE(monster->isCoinMonster);
    // The draws are pushed before the kill, so the revival reads them and not the fallback.
    random.push({0, 3});  // then a coin monster at the revival
    monster->takeDamage(monster->maxHp);
    framesUntil([&] { return !monster->isDead; });
    EXPECT_TRUE(monster->isCoinMonster);
    EXPECT_EQ(monster->contactOffset, 35);
    // Floor 12 keeps 3744 hit points, floor 11's 3120 x 1.2, whatever the kind.
    EXPECT_EQ(monster->maxHp.toString(), "3744") << "stats stay those of the level";
}

TEST_F(WorldTest, TheBossLiesDownAtOneHitPointAndNeverRevives)
{
    data().currTopFloor = 50;
    ScriptedRandom random(99);
    Floor* room = buildFloor(50);
    Monster* boss = room->monsters.front();
    // Full damage leaves a boss at 1 hit point and down rather than dead.
    boss->takeDamage(boss->maxHp);
    EXPECT_TRUE(boss->isDown);
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(boss->hp.toString(), "1");
    boss->takeDamage(boss->maxHp);
    EXPECT_EQ(boss->hp.toString(), "1") << "later hits leave it there";
    // A downed boss regenerates like any wounded monster and stays down.
    framesUntil([&] { return boss->hp.toString() != "1"; });
    EXPECT_TRUE(boss->isDown);

    // Marking the boss dead and calling die stands in for the finishing tap; 600 frames (10 s) run
    // well past a regular monster's 3 s revival.
    boss->isDead = true;
    boss->die();
    frames(600);
    EXPECT_TRUE(boss->isDead);
}

TEST_F(WorldTest, TheGaugeFollowsHitPointsOnlyWhileItsFloorIsVisible)
{
    data().currTopFloor = 20;
    ScriptedRandom random(99);
    Floor* room = buildFloor(10);
    Monster* monster = room->monsters.front();
    HugeNumber half;
    // 1300 is half of floor 10's 2600 hit points, so the gauge reads 50.
    half = 1300L;
    monster->takeDamage(half);
    frames(1);
    EXPECT_FLOAT_EQ(monster->gauge->getPercentage(), 50);

    room->setVisible(false);
    // The hit points are set directly, without takeDamage, so only the gauge refresh can change
    // what the gauge shows.
    monster->hp = 650L;  // a quarter
    frames(1);
    EXPECT_FLOAT_EQ(monster->gauge->getPercentage(), 50) << "off screen: no refresh";
    room->setVisible(true);
    frames(1);
    // The gauge catches up on the first frame after the floor is visible again.
    EXPECT_FLOAT_EQ(monster->gauge->getPercentage(), 25);
}

TEST_F(WorldTest, MonstersBelowTheSavePointFallAtOnceAndStayDown)
{
    data().magicLv[Magic::SavePoint] = 1;
    data().recalculate();
    // Save point level 1 sits at floor 11, just below the floor 12 built next.
    ASSERT_EQ(data().savePointFloor, 11);
    data().currTopFloor = 20;
    ScriptedRandom random(99);
    Floor* room = buildFloor(12);
    Monster* monster = room->monsters.front();
    // The save point rises past the floor: its monster dies, pays nothing, never revives.
    data().magicLv[Magic::SavePoint] = 2;
    data().recalculate();
    // A single frame is enough for the monster below the new save point to die.
    frames(1);
    EXPECT_TRUE(monster->isDead);
    frames(600);
    EXPECT_TRUE(monster->isDead);
    // Coins stay at 0 because this death pays no reward.
    EXPECT_EQ(data().currCoin.toString(), "0");
}

}  // namespace
