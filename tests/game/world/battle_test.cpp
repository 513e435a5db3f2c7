#include "tests/game/world/WorldFixture.h"

#include "game/world/Floor.h"
#include "game/world/Hero.h"
#include "game/world/Monster.h"
#include "game/world/Tower.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

std::string coins(const HugeNumber& value)
{
    return value.toString();
}

// Hero level 1 (6 hit points, attack 2) against the monster of floor 1 (4 hit
// points, attack 2, 3 coins), at 60 frames a second. The attack starts in a frame's
// tower update; its hit is a 0.25 s delay that takes its first step one frame later
// (elapsed 0), so it lands 16 frames after the start, and the effect (0.2 s delay,
// 5 frames of 0.05 s) ends 28 frames after it.
TEST_F(WorldTest, OneHeroAgainstOneMonsterTradesBlowsOnExactFrames)
{
    ScriptedRandom random(99);  // no super hero, no critical hit, no coin monster
    buildTower();
    tap(floorPoint(1));
    ASSERT_EQ(tower->heroes.size(), 1u);
    Army* hero = tower->heroes.front();
    Monster* monster = tower->floors[0]->monsters.front();

    const int firstAttack = framesUntil([&] { return hero->attackTimer > 0.5f; });
    ASSERT_GT(firstAttack, 25) << "the birth (0.42 s) comes first";
    EXPECT_FALSE(hero->walking);

    int hitFrame = 0;
    int walkAgainFrame = 0;
    frames(40, [&](int frame) {
        if (!hitFrame && monster->hp.toString() == "2")
            hitFrame = frame;
        if (!walkAgainFrame && hero->walking)
            walkAgainFrame = frame;
    });
    EXPECT_EQ(hitFrame, 16);
    EXPECT_EQ(hero->hp.toString(), "4") << "the counter-attack lands with the hit";
    EXPECT_EQ(walkAgainFrame, 28);
    EXPECT_EQ(coins(data().currCoin), "0");

    // The next attack starts once the 1 s timer runs out, counted from the first start.
    const int secondAttack = 40 + framesUntil([&] { return hero->attackTimer > 0.5f; });
    EXPECT_EQ(secondAttack, 61);
    int killFrame = 0;
    frames(20, [&](int frame) {
        if (!killFrame && monster->isDead)
            killFrame = frame;
    });
    EXPECT_EQ(killFrame, 16);
    EXPECT_EQ(hero->hp.toString(), "4") << "a monster killed by the hit does not strike back";
    EXPECT_FALSE(hero->isDead);
    for (const HugeNumber* total :
         {&data().currCoin, &data().currRdTotalCoin, &data().allRdTotalCoin, &data().towerTotalCoin})
        EXPECT_EQ(coins(*total), "3");
}

struct PayoutCase {
    const char* name;
    float summonActive;  // Summon::CoinRush
    int summonLevel;
    int summonItem;  // Item::CoinRushPower
    int coinMagic;   // Magic::CoinBonus
    bool coinMonster;
    const char* paid;  // for a floor-11 monster, reward 302
};

const PayoutCase payoutCases[] = {
    {"plainReward", 0, 0, 0, 0, false, "302"},           {"summonLevelOne", 30, 1, 0, 0, false, "604"},  // x2
    {"summonAndCoinMonster", 30, 1, 0, 0, true, "1812"},  // 3 x 2 = 6 times the reward
    {"summonLevelThree", 30, 3, 0, 0, false, "664"},      // x2.2
    {"summonWithItem", 30, 1, 2, 0, false, "724"},        // x2 x 1.2
    {"magicLevelOne", 0, 0, 0, 1, false, "332"},          // + 0.1
    {"magicLevelThree", 0, 0, 0, 3, false, "344"},        // + 0.14
    {"summonAndMagic", 30, 1, 0, 1, false, "634"},        // 2 + 0.1
};

class KillPayout : public WorldTest, public ::testing::WithParamInterface<PayoutCase>
{};

TEST_P(KillPayout, PaysTheRewardTimesTheCoinFactorIntoTheCoinsAndTheThreeTotals)
{
    const PayoutCase& c = GetParam();
    data().currTopFloor = 11;
    data().summonActive[Summon::CoinRush] = c.summonActive;
    data().summonLv[Summon::CoinRush] = c.summonLevel;
    data().itemLv[Item::CoinRushPower] = c.summonItem;
    data().magicLv[Magic::CoinBonus] = c.coinMagic;
    data().currCoin = std::string("1000");
    ScriptedRandom random(99);
    buildTower();
    Monster* monster = tower->floors[10]->monsters.front();
    monster->isCoinMonster = c.coinMonster;
    monster->hp = 1L;
    tap(floorPoint(11));
    Army* hero = tower->heroes.front();

    tower->onAttackHit(hero, monster);
    EXPECT_TRUE(monster->isDead);
    HugeNumber expected;
    expected = std::string(c.paid);
    HugeNumber held;
    held = 1000L;
    EXPECT_EQ(coins(data().currCoin), coins(held + expected));
    EXPECT_EQ(coins(data().currRdTotalCoin), c.paid);
    EXPECT_EQ(coins(data().allRdTotalCoin), c.paid);
    EXPECT_EQ(coins(data().towerTotalCoin), c.paid);
    EXPECT_EQ(hero->hp.toString(), data().heroHP.toString()) << "no counter from a monster it killed";
}

INSTANTIATE_TEST_SUITE_P(Factors, KillPayout, ::testing::ValuesIn(payoutCases), zgtest::RowName());

TEST_F(WorldTest, AHitPendingOnAMonsterAnotherUnitKilledIsLost)
{
    data().currTopFloor = 11;
    ScriptedRandom random(99);
    buildTower();
    Monster* monster = tower->floors[10]->monsters.front();
    tap(floorPoint(11));
    tap(floorPoint(11));
    Army* first = tower->heroes[0];
    Army* second = tower->heroes[1];
    monster->hp = 1L;
    tower->onAttackHit(first, monster);
    tower->onAttackHit(second, monster);
    EXPECT_EQ(coins(data().currCoin), "302");
    EXPECT_EQ(second->hp.toString(), data().heroHP.toString());
}

struct CriticalCase {
    const char* name;
    int chanceMagic;  // Magic::CriticalChance
    int powerMagic;   // Magic::CriticalDamage
    int draw;
    const char* damage;  // of an attack of 1000
};

const CriticalCase criticalCases[] = {
    // 1.3 percent: 1 is critical; x1.3 in single precision.
    {"baseChanceHit", 0, 0, 1, "1299"},
    {"baseChanceMiss", 0, 0, 2, "1000"},
    // 4.3 percent.
    {"chanceMagicHit", 1, 0, 4, "1299"},
    {"chanceMagicMiss", 1, 0, 5, "1000"},
    {"powerMagicLevelOne", 0, 1, 0, "1349"},    // x1.35
    {"powerMagicLevelThree", 0, 3, 0, "1389"},  // x1.39
};

class CriticalHit : public WorldTest, public ::testing::WithParamInterface<CriticalCase>
{};

TEST_P(CriticalHit, FollowsTheCriticalMagics)
{
    const CriticalCase& c = GetParam();
    data().magicLv[Magic::CriticalChance] = c.chanceMagic;
    data().magicLv[Magic::CriticalDamage] = c.powerMagic;
    ScriptedRandom random(99);
    buildTower();
    Hero* hero = Hero::create(tower->floors);
    hero->attack = 1000L;
    random.push({c.draw});
    EXPECT_EQ(hero->getDamage().toString(), c.damage);
}

INSTANTIATE_TEST_SUITE_P(Chances, CriticalHit, ::testing::ValuesIn(criticalCases), zgtest::RowName());

TEST_F(WorldTest, TheDownedBossIsFinishedByOneTapAndPaysOnce)
{
    data().currTopFloor = 50;
    ScriptedRandom random(99);
    buildTower();
    Monster* boss = tower->floors[49]->monsters.front();

    // While it stands, a tap on its floor summons like on any other floor.
    tap(floorPoint(50));
    ASSERT_EQ(tower->heroes.size(), 1u);
    Army* hero = tower->heroes.front();

    // Hits take it down to 1 hit point; a downed boss strikes back no more and pays nothing.
    boss->takeDamage(boss->maxHp);
    ASSERT_TRUE(boss->isDown);
    const std::string heroHp = hero->hp.toString();
    tower->onAttackHit(hero, boss);
    EXPECT_EQ(boss->hp.toString(), "1");
    EXPECT_FALSE(boss->isDead);
    EXPECT_EQ(hero->hp.toString(), heroHp);
    EXPECT_EQ(coins(data().currCoin), "0");

    touchBegan(floorPoint(50));
    EXPECT_TRUE(boss->isDead);
    EXPECT_EQ(tower->heroes.size(), 1u) << "the finishing tap summons nobody";
    EXPECT_EQ(coins(data().currCoin), "5986");
    touchEnded(floorPoint(50));
    tap(floorPoint(50));
    EXPECT_EQ(coins(data().currCoin), "5986") << "a second tap pays nothing more";
    EXPECT_EQ(coins(data().towerTotalCoin), "5986");

    frames(2);
    EXPECT_TRUE(data().towerCleared);
    EXPECT_EQ(data().currTopFloor, 50);
    const size_t heroesOut = tower->heroes.size();
    tap(floorPoint(50));
    EXPECT_EQ(tower->heroes.size(), heroesOut) << "taps are ignored once cleared";
}

}  // namespace
