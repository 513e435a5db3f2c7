/*
 * Checks the GameData formulas for hero, job, magic and summon values against exact expected
 * strings. It also checks that incremental recalculation and GrowthChain agree with values built
 * from scratch. Most tests set level fields on the fixture's default GameData, then call a calc
 * method or recalculate() and compare HugeNumber::toString() output, so every value is compared as
 * a whole decimal string. The incremental test drives one GameData through 60 random changes and
 * compares it with a fresh object given the same levels. The chain test requires
 * GrowthChain::valueAt to equal a HugeNumber multiplied level by level, going forward and then
 * back.
 */
#include "game/state/GameData.h"
#include "game/state/GrowthChain.h"

#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

// Formulas read only fields, but the constructor must not need a store.
class GameFormulasTest : public ::testing::Test
{
protected:
    // gtest builds a new fixture for each TEST_F, so levels set in one test never reach another.
    GameData data;
};

// With magic, item and video-ad levels all raised, level 9 HP still reads 60, the value the tables
// test expects from heroHPTable[8]; low levels come straight from the tables.
TEST_F(GameFormulasTest, HeroTableLevelsTakeNoBonus)
{
    data.magicLv[Magic::HitPoints] = 5;
    data.magicLv[Magic::Attack] = 5;
    data.itemLv[Item::Attack] = 3;
    data.itemLv[Item::HitPoints] = 3;
    data.movieAdsHeroLv = 40;
    EXPECT_EQ(data.calcHeroHP(9).toString(), "60");
    EXPECT_EQ(data.calcHeroAttack(9).toString(), "29");
    EXPECT_EQ(data.calcHeroHP(1).toString(), "6");
    EXPECT_EQ(data.calcHeroLvUpCost(1).toString(), "3");
}

// One row of expected hero values: magic9 is written to magicLv[Magic::HitPoints] before the three
// calls, and the strings are exact toString() results.
struct HeroCase {
    int level;
    int magic9;
    const char* hp;
    const char* attack;
    const char* cost;
};

TEST_F(GameFormulasTest, HeroValuesByLevel)
{
    // Level 10 is where bonuses first show: its table HP of 65 becomes 71 with one HitPoints magic
    // level, while level 9 keeps 60 with or without it.
    const std::vector<HeroCase> cases = {
        {10, 0, "65", "33", "92"},
        {10, 1, "71", "33", "92"},  // 65 x 1.1
        {11, 0, "66", "33", "95"},  // 66.95, 33.99 x 1.02 and 95.68 truncated
        {9, 1, "60", "29", "76"},
    };
    for (const auto& c : cases) {
        // Each row overwrites only this one field, so the rows do not depend on their order.
        data.magicLv[Magic::HitPoints] = c.magic9;
        EXPECT_EQ(data.calcHeroHP(c.level).toString(), c.hp) << c.level;
        EXPECT_EQ(data.calcHeroAttack(c.level).toString(), c.attack) << c.level;
        EXPECT_EQ(data.calcHeroLvUpCost(c.level).toString(), c.cost) << c.level;
    }
}

TEST_F(GameFormulasTest, LevelUpPriceDoesNotJumpAtAnyLevel)
{
    // Below level 1000 a level raises the price by 4 %, 12 % at a 10th level and
    // 28 % at a 100th level; never by more.
    HugeNumber previous = data.calcHeroLvUpCost(10);
    // Starting from a computed price at 10, every level up to 999 is compared with the one before;
    // the stated bounds hold only below 1000.
    for (int level = 11; level < 1000; ++level) {
        // Level 100 is checked against 1.2801 times the price at 99, level 50 against 1.1201 and
        // level 51 against 1.0401; the extra 0.0001 absorbs float rounding.
        const float bound = level % 100 == 0 ? 1.2801f : level % 10 == 0 ? 1.1201f : 1.0401f;
        const HugeNumber price = data.calcHeroLvUpCost(level);
        // Lower bound: each price is truncated to a whole number, so it may fall short of previous
        // × (bound − 0.0002) by less than one unit.
        ASSERT_TRUE(price + HugeNumber(1L) > previous * (bound - 0.0002f)) << level;  // truncation
        ASSERT_FALSE(price > previous * bound) << level;
        previous = price;
    }
}

TEST_F(GameFormulasTest, JobValuesAtLevelZeroCarryTheBonuses)
{
    EXPECT_EQ(data.calcSoldierAttack(0, 0).toString(), "25");  // 25 x 1.02
    EXPECT_EQ(data.calcSoldierHP(0, 0).toString(), "39");
    EXPECT_EQ(data.calcSoldierCost(0, 0).toString(), "13");
    data.itemLv[Item::CompanionDiscount] = 2;
    EXPECT_EQ(data.calcSoldierCost(0, 0).toString(), "11");  // 13 / 1.1
    // The discount set above is still in force here, which shows that it leaves HP alone.
    data.itemLv[Item::HitPoints] = 1;
    EXPECT_EQ(data.calcSoldierHP(0, 0).toString(), "50");  // 39 x 1.3
    // Level 1 multiplies by the first growth entry (1.6 for the price).
    data.itemLv[Item::CompanionDiscount] = 0;
    EXPECT_EQ(data.calcSoldierCost(0, 1).toString(), "20");
}

struct IntervalCase {
    int level;
    float seconds;
};

TEST_F(GameFormulasTest, JobIntervalDropsAtLevel250)
{
    // Expected seconds for job 0: 6.0 at level 0, 5.9 at 10, 5.8 at 20 and 3.6 at 249, then 4.7 at
    // 250, so level 250 does not continue the steady fall.
    const std::vector<IntervalCase> cases = {{249, 3.6f}, {250, 4.7f}, {0, 6.0f}, {10, 5.9f}, {20, 5.8f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(data.calcSoldierInterval(0, c.level), c.seconds) << c.level;
    data.magicLv[Magic::CompanionFrequency] = 1;  // 1.03
    // At level 10 the interval becomes 5.9 / 1.03, about 5.73 s.
    EXPECT_FLOAT_EQ(data.calcSoldierInterval(0, 10), (1.0f / 1.03f) * 5.9f);
}

TEST_F(GameFormulasTest, SpeedsGrowEveryTwelveLevelsUntil250)
{
    // Both ends are fixed: 1.0 at level 1, 1.19 just below 250 and 1.2 at 250.
    EXPECT_FLOAT_EQ(data.calcHeroSpeed(249), 1.19f);
    EXPECT_FLOAT_EQ(data.calcHeroSpeed(250), 1.2f);
    EXPECT_FLOAT_EQ(data.calcHeroSpeed(1), 1.0f);
    // Job speed takes a job index and a level: job 1 at level 22 expects 1.26.
    EXPECT_FLOAT_EQ(data.calcSoldierSpeed(1, 22), 1.26f);
    data.magicLv[Magic::Speed] = 1;
    data.itemLv[Item::Speed] = 1;
    // One Speed magic level and one Speed item level together give 1.13 at hero level 10.
    EXPECT_FLOAT_EQ(data.calcHeroSpeed(10), 1.13f);
}

TEST_F(GameFormulasTest, MagicAndSummonPrices)
{
    data.magicLv[Magic::HeroCap] = 2;
    data.magicLv[Magic::TowerReset] = 7;
    data.summonLv[Summon::CompanionRush] = 1;
    // The prices come from arrays that recalculate() fills, so it must run after the levels
    // change.
    data.recalculate();
    EXPECT_EQ(data.magicPrice[0].toString(), "4107");
    // Magic 12 is still at level 0 and equals magicBasePrice[12], the same string the tables test
    // reads.
    EXPECT_EQ(data.magicPrice[12].toString(), "20000000000");
    EXPECT_EQ(data.magicPrice[3].toString(), "50000");
    EXPECT_EQ(data.summonPrice[0].toString(), "48000");
    EXPECT_EQ(data.summonPrice[4].toString(), "300000000000000");
}

// One cap row: the HeroCap magic level, the HeroSwarm seconds still active, the HeroSwarm level
// and the HeroSwarmPower item level.
struct CapCase {
    int magic0;
    float summon3Active;
    int summon3Level;
    int item21;
    int cap;
};

TEST_F(GameFormulasTest, HeroCapAndSavePoint)
{
    // Without an active swarm the cap is 5, or 11 with three HeroCap levels; any positive active
    // time raises it, to 50 from 5 and to 77 from 11.
    const std::vector<CapCase> cases = {
        {0, 0.0f, 0, 0, 5},
        {3, 0.0f, 2, 4, 11},
        {3, 10.0f, 2, 4, 77},
        {0, 1.0f, 0, 0, 50},
    };
    for (const auto& c : cases) {
        data.magicLv[Magic::HeroCap] = c.magic0;
        data.summonActive[Summon::HeroSwarm] = c.summon3Active;
        data.summonLv[Summon::HeroSwarm] = c.summon3Level;
        data.itemLv[Item::HeroSwarmPower] = c.item21;
        // Only updateHeroCap() refreshes heroCap here; each row sets all four inputs first.
        data.updateHeroCap();
        EXPECT_EQ(data.heroCap, c.cap) << c.magic0 << " " << c.summon3Active;
    }
    data.magicLv[Magic::SavePoint] = 3;
    data.recalculate();
    // Three SavePoint magic levels give a save-point floor of 31.
    EXPECT_EQ(data.savePointFloor, 31);
}

TEST_F(GameFormulasTest, BondMagicAddsAShareOfTheRecruitedJobsAttack)
{
    data.heroLv = 20;
    data.recalculate();
    // Hero attack at level 20 with no job levels is the baseline that the bond share is added to.
    const HugeNumber alone = data.heroAttack;
    data.soldierLv[8] = 30;
    data.magicLv[Magic::CompanionBond] = 1;
    data.recalculate();
    // One bond level adds 2 % of job 8's level 30 attack, computed with the same HugeNumber
    // arithmetic.
    const HugeNumber expected = alone + data.calcSoldierAttack(8, 30) * 0.02f;
    EXPECT_EQ(data.heroAttack.toString(), expected.toString());
}

// Runs the same sequence of purchases and resets through one game state kept
// alive (incremental) and a fresh one for every check (from scratch).
TEST(GameFormulasIncremental, MatchesARebuildFromScratch)
{
    GameData kept;
    kept.heroLv = 1;
    // The fixed seed makes the 60 rounds the same on every run, so a failing round can be
    // replayed.
    std::mt19937 random(5);
    for (int round = 0; round < 60; ++round) {
        switch (random() % 6) {
        // Any level from 1 to 1500 can be lower than the current one, which tests recalculation
        // after a drop.
        case 0: kept.heroLv = 1 + static_cast<int>(random() % 1500); break;  // a jump, or a reset
        case 1: kept.soldierLv[random() % jobCount] += static_cast<int>(random() % 40); break;
        case 2: kept.magicLv[random() % magicCount] += 1; break;
        case 3: kept.itemLv[random() % itemCount] += 1; break;
        case 4: kept.summonLv[random() % summonCount] += 1; break;
        default: kept.heroLv += 1; break;
        }
        kept.recalculate();
        // fresh gets only heroLv and the four level arrays; everything else comes from its default
        // constructor.
        GameData fresh;
        fresh.heroLv = kept.heroLv;
        std::copy(std::begin(kept.soldierLv), std::end(kept.soldierLv), fresh.soldierLv);
        std::copy(std::begin(kept.magicLv), std::end(kept.magicLv), fresh.magicLv);
        std::copy(std::begin(kept.itemLv), std::end(kept.itemLv), fresh.itemLv);
        std::copy(std::begin(kept.summonLv), std::end(kept.summonLv), fresh.summonLv);
        fresh.recalculate();
        ASSERT_EQ(kept.heroHP.toString(), fresh.heroHP.toString()) << round;
        ASSERT_EQ(kept.heroAttack.toString(), fresh.heroAttack.toString()) << round;
        ASSERT_EQ(kept.heroLvUpCost.toString(), fresh.heroLvUpCost.toString()) << round;
        for (int j = 0; j < jobCount; ++j) {
            ASSERT_EQ(kept.soldierHP[j].toString(), fresh.soldierHP[j].toString()) << round << " job " << j;
            ASSERT_EQ(kept.soldierAttack[j].toString(), fresh.soldierAttack[j].toString()) << round;
            ASSERT_EQ(kept.soldierCost[j].toString(), fresh.soldierCost[j].toString()) << round;
        }
        for (int i = 0; i < magicCount; ++i)
            ASSERT_EQ(kept.magicPrice[i].toString(), fresh.magicPrice[i].toString());
        for (int i = 0; i < summonCount; ++i)
            ASSERT_EQ(kept.summonPrice[i].toString(), fresh.summonPrice[i].toString());
    }
}

}  // namespace

namespace {

// One chain case: a decimal start value, the number of levels to check, and the factor applied on
// reaching level n, counted from 1.
struct ChainCase {
    const char* name;
    std::string start;
    int levels;
    std::function<float(int)> factorAt;
};

// The chain keeps its running value its own way; every level must still equal
// the huge number multiplied level by level.
TEST(GrowthChainTest, EveryLevelEqualsTheHugeNumberProduct)
{
    std::mt19937 random(11);
    std::vector<float> randomFactors(400);
    for (float& factor : randomFactors)
        factor = std::uniform_real_distribution<float>(0.3f, 3.0f)(random);
    const std::vector<ChainCase> cases = {
        {"hero price growth", "92", 2000, [](int level) { return level % 100 == 0 ? 1.28f : 1.04f; }},
        {"past the top limb", "300", 500, [](int) { return 3.7f; }},
        // Held at the largest value, then shrinking from it.
        {"full, then shrinking", std::string(220, '9'), 60, [](int level) { return level <= 20 ? 7.5f : 0.8f; }},
        {"random factors", "123456789", 400, [&randomFactors](int level) { return randomFactors[level - 1]; }},
        {"large and tiny factors", "987654321987654321", 60,
         [](int level) { return level % 3 == 0   ? 65536.0f
                                : level % 3 == 1 ? 1e-12f
                                                 : 20.0f; }},
        {"zero on the way", "5000", 30, [](int level) { return level == 10 ? 0.0f : 2.5f; }},
    };
    for (const auto& c : cases) {
        GrowthChain chain(HugeNumber(c.start), 0, c.factorAt);
        HugeNumber expected(c.start);
        for (int level = 1; level <= c.levels; ++level) {
            // After level n, expected is start × f(1) × … × f(n), each product taken in order as a
            // HugeNumber.
            expected *= c.factorAt(level);
            ASSERT_EQ(chain.valueAt(level).toString(), expected.toString()) << c.name << " level " << level;
        }
        // Going back starts again from the start value.
        for (const int level : {c.levels / 2, c.levels - 1, 257, 256, 255, 1, 0}) {
            // Only levels the forward pass reached are checked; randomFactors has exactly 400
            // entries.
            if (level > c.levels)
                continue;
            // Each target level is rebuilt from the start value, so level 0 must give the start
            // itself.
            HugeNumber again(c.start);
            for (int i = 1; i <= level; ++i)
                again *= c.factorAt(i);
            ASSERT_EQ(chain.valueAt(level).toString(), again.toString()) << c.name << " back to " << level;
        }
    }
}

}  // namespace
