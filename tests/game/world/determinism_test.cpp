#include "tests/game/world/WorldFixture.h"

#include "engine/base/SeededRandom.h"
#include "game/world/Tower.h"

#include <cstdint>

USING_NS_CC;

namespace {

uint64_t fnv1a(const std::string& text)
{
    uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string economy(const GameData& data)
{
    std::string text = data.currCoin.toString() + "|" + data.currRdTotalCoin.toString() + "|" +
                       data.allRdTotalCoin.toString() + "|" + data.towerTotalCoin.toString() + "|" +
                       std::to_string(data.currTopFloor) + "|" + std::to_string(data.allRdTopTowerFloor) + "|" +
                       std::to_string(data.totalSummonHero) + "|" + std::to_string(data.heroLv);
    for (int level : data.itemLv)
        text += "," + std::to_string(level);
    for (int level : data.soldierLv)
        text += ";" + std::to_string(level);
    return text;
}

// From a fixed store and a fixed seed, twenty minutes of scripted taps at the
// fixed step. A change of balance or timing anywhere in the climb moves the hash:
// when the change is meant, record the new value here with the reason.
TEST_F(WorldTest, TwentyMinutesOfScriptedPlayEndInTheSameEconomy)
{
    data().heroLv = 14;
    data().soldierLv[0] = 4;
    data().soldierLv[1] = 2;
    data().soldierLv[2] = 1;
    data().magicLv[Magic::HeroCap] = 2;
    data().magicLv[Magic::CoinBonus] = 1;
    data().magicLv[Magic::CriticalChance] = 1;
    data().recalculate();
    cocos2d::SeededRandom::seed(20261213);
    buildTower();

    // Two taps a second on the top floor, with the view following the climb; every
    // ten seconds the coins buy hero levels, as a player in the party panel would.
    const int steps = 20 * 60 * 2;
    for (int step = 0; step < steps; ++step) {
        if (step % 20 == 0) {
            while (data().currCoin >= data().heroLvUpCost) {
                data().currCoin -= data().heroLvUpCost;
                data().heroLv += 1;
                data().recalculate();
            }
        }
        const Vec2 top = floorPoint(data().currTopFloor);
        view->setContentOffset(Vec2(0, std::min(0.0f, 300 - top.y)));
        tap(top);
        frames(30);
        if (data().towerCleared)
            break;
    }
    const std::string result = economy(data());
    SCOPED_TRACE(result);
    // The draws come from the game's own seeded sequence, so the value holds on
    // every C library (the one before, 9196210732309872458, was glibc's rand()).
    EXPECT_EQ(fnv1a(result), 1487021018119441954ull);
}

}  // namespace
