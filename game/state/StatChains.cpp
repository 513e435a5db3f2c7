/*
 * Builds the growth chains for each level-dependent stat and price from the game's tables. Each
 * chain is given a starting value, a starting level and a function that gives the factor for a
 * level. The hero's chains start at level 10 and use the GrowthRates formula. The job chains start
 * at level 0, read the shared growth tables up to level 10 and use the formula after that. The
 * price chains start at level 0 and use one constant factor.
 */
#include "game/state/StatChains.h"

namespace {

// Per-level growth beyond level 10: rate r below level 1000, k / level from 1000
// on, multiplied by a at every 100th level and by b at the other 10th levels.
struct GrowthRates {
    float r;
    double k;
    double a;
    double b;
};

constexpr GrowthRates heroHPRates = {0.03f, 8, 2, 1.2};
constexpr GrowthRates heroAttackRates = {0.03f, 8, 2, 1.2};
constexpr GrowthRates heroCostRates = {0.04f, 9, 7, 3};
constexpr GrowthRates jobHPRates = {0.05f, 7, 4, 2};
constexpr GrowthRates jobAttackRates = {0.05f, 6, 6, 3};
constexpr GrowthRates jobCostRates = {0.04f, 8, 7, 3};

constexpr float magicPriceGrowth = 3.7f;
constexpr float summonPriceGrowth = 2.4f;
constexpr int heroChainStart = 10;  // below it the hero's values come from the tables
constexpr int jobTableLevels = 10;  // job levels 1 to 10 use the growth tables
// The hero chains start from the tables' last entry, which is taken as the level-10 value.
constexpr int levelTenEntry = tableLevelCount - 1;

// Example with heroHPRates: level 500 is a 100th level, so g = 0.03 * 2 and the factor is 1.06.
// Level 510 gives 0.03 * 1.2, a factor of 1.036. Level 2000 gives 8 / 2000 * 2, a factor of 1.008.
float growthFactor(const GrowthRates& rates, int level)
{
    float g = level < 1000 ? rates.r : static_cast<float>(rates.k / level);
    if (level % 100 == 0) {
        g = static_cast<float>(g * rates.a);
    } else if (level % 10 == 0) {
        g = static_cast<float>(g * rates.b);
    }
    return 1.0f + g;
}

GrowthChain heroChain(const HugeNumber& levelTenValue, const GrowthRates& rates)
{
    // rates is captured by reference. Every GrowthRates passed here is a namespace-scope constant
    // that lasts the whole run, so the chain may call the lambda at any time.
    return GrowthChain(levelTenValue, heroChainStart, [&rates](int level) { return growthFactor(rates, level); });
}

GrowthChain jobChain(const std::string& base, const float* growthTable, const GrowthRates& rates)
{
    return GrowthChain(HugeNumber(base), 0, [growthTable, &rates](int level) {
        // Levels up to 10 read growthTable[level - 1]; for example, level 3 reads entry 2. Level
        // 11 switches to the formula, giving 1 + r because 11 is neither a 10th nor a 100th level.
        return level <= jobTableLevels ? growthTable[level - 1] : growthFactor(rates, level);
    });
}

GrowthChain priceChain(const std::string& base, float growth)
{
    // The level argument is ignored: every level gets the same factor, 3.7 for magic and 2.4 for
    // summons.
    return GrowthChain(HugeNumber(base), 0, [growth](int) { return growth; });
}

}  // namespace

StatChains::StatChains()
    : heroHP(heroChain(HugeNumber(static_cast<long>(heroHPTable[levelTenEntry])), heroHPRates)),
      heroAttack(heroChain(HugeNumber(static_cast<long>(heroAttackTable[levelTenEntry])), heroAttackRates)),
      heroCost(heroChain(HugeNumber(heroBaseCost[levelTenEntry]), heroCostRates))
{
    // Every job shares the same growth tables and rates; only the base values differ from job to
    // job.
    for (int j = 0; j < jobCount; ++j) {
        jobHP.push_back(jobChain(soldierBaseHP[j], soldierHPGrowth, jobHPRates));
        jobAttack.push_back(jobChain(soldierBaseAttack[j], soldierAttackGrowth, jobAttackRates));
        jobCost.push_back(jobChain(soldierBaseCost[j], soldierCostGrowth, jobCostRates));
    }
    for (int i = 0; i < magicCount; ++i)
        magicPrice.push_back(priceChain(magicBasePrice[i], magicPriceGrowth));
    for (int i = 0; i < summonCount; ++i)
        summonPrice.push_back(priceChain(summonBasePrice[i], summonPriceGrowth));
}
