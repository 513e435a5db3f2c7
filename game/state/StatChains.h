#pragma once

#include "game/state/GameTables.h"
#include "game/state/GrowthChain.h"

#include <vector>

// The growth chains behind every level-dependent stat and price, before the
// bonus factors: the hero's from his level-10 values, each job's from its base
// values, magic and summon prices from their first-level prices.
class StatChains
{
public:
    StatChains();

    GrowthChain heroHP;
    GrowthChain heroAttack;
    GrowthChain heroCost;
    std::vector<GrowthChain> jobHP;
    std::vector<GrowthChain> jobAttack;
    std::vector<GrowthChain> jobCost;
    std::vector<GrowthChain> magicPrice;
    std::vector<GrowthChain> summonPrice;
};
