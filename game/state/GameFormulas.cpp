/*
 * Turns the saved levels in GameData into derived stats and prices. recalculate fills the army's
 * stats, then the save point floor and hero cap, then every magic and summon price. Below
 * heroTableTop, hero HP, attack and level-up cost read fixed tables; at or above it they read a
 * GrowthChain from chains(), as every companion stat does. Effect factors are applied once per
 * result, so a changed magic or item level shows only after these run again.
 */
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/StatChains.h"

#include <algorithm>

// The formulas that turn the saved levels into the numbers of play. The effect
// factors come from Effects; every growth factor is a single-precision float
// applied with one multiplication per level.

namespace {

// Levels below this, 1 to 9, read index level - 1 of the hero tables; level 10 and up read the
// chains.
constexpr int heroTableTop = 10;  // hero levels 1 to 10 come from the tables
float speedBonus(const int* magicLv, const int* itemLv)
{
    return speedFactor(magicLv[Magic::Speed], itemLv[Item::Speed]);
}

float hpBonus(const int* magicLv, const int* itemLv)
{
    return hitPointsFactor(magicLv[Magic::HitPoints], itemLv[Item::HitPoints]);
}

float attackBonus(const int* magicLv, const int* itemLv)
{
    return attackFactor(magicLv[Magic::Attack], itemLv[Item::Attack]);
}

}  // namespace

void GameData::recalculate()
{
    updateArmyStats();
    updateSavePointFloor();
    updateHeroCap();
    for (int i = 0; i < magicCount; ++i)
        updateMagicPrice(i);
    for (int i = 0; i < summonCount; ++i)
        updateSummonPrice(i);
}

void GameData::updateArmyStats()
{
    updateHeroStats();
    for (int j = 0; j < jobCount; ++j)
        updateSoldierStats(j);
}

void GameData::updateHeroStats()
{
    heroHP = calcHeroHP(heroLv);
    heroAttack = calcHeroAttack(heroLv);
    heroLvUpCost = calcHeroLvUpCost(heroLv);
    heroSpeed = calcHeroSpeed(heroLv);
}

void GameData::updateSoldierStats(int job)
{
    soldierHP[job] = calcSoldierHP(job, soldierLv[job]);
    soldierAttack[job] = calcSoldierAttack(job, soldierLv[job]);
    soldierCost[job] = calcSoldierCost(job, soldierLv[job]);
    soldierSpeed[job] = calcSoldierSpeed(job, soldierLv[job]);
    soldierInterval[job] = calcSoldierInterval(job, soldierLv[job]);
}

HugeNumber GameData::calcHeroHP(int level)
{
    // Levels of 0 or below count as 1. Level 3 returns heroHPTable[2], 16, with no bonus; the
    // bonus factors touch only chain values.
    level = std::max(level, 1);
    if (level < heroTableTop)
        return HugeNumber(heroHPTable[level - 1]);
    const float f = withRewardedVideoBonus(hpBonus(magicLv, itemLv), movieAdsHeroLv);
    return chains().heroHP.valueAt(level) * f;
}

HugeNumber GameData::calcHeroAttack(int level)
{
    level = std::max(level, 1);
    if (level < heroTableTop)
        return HugeNumber(heroAttackTable[level - 1]);
    const float f = withRewardedVideoBonus(attackBonus(magicLv, itemLv), movieAdsHeroLv);
    HugeNumber attack = chains().heroAttack.valueAt(level) * f;
    // Each recruited job adds its attack, attack bonus included, scaled by companionBondShare; the
    // job chains are asked for the levels updateSoldierStats uses, so no extra growth steps run.
    if (magicLv[Magic::CompanionBond] >= 1) {
        // The companions' bond: a share of every recruited job's attack.
        HugeNumber sum;
        for (int j = 0; j < jobCount; ++j) {
            if (soldierLv[j] >= 1)
                sum += calcSoldierAttack(j, soldierLv[j]);
        }
        attack += sum * companionBondShare(magicLv[Magic::CompanionBond]);
    }
    return attack;
}

HugeNumber GameData::calcHeroLvUpCost(int level)
{
    level = std::max(level, 1);
    if (level < heroTableTop)
        return HugeNumber(heroBaseCost[level - 1]);
    return chains().heroCost.valueAt(level);
}

float GameData::calcHeroSpeed(int level)
{
    // Integer division gives 0.01 per full 12 levels past 10: level 34 gives 1.02, level 249 gives
    // 1.19, from 250 on 1.2, and levels below 22, level 0 included, give 1.
    const float base = level < 250 ? static_cast<float>(1 + 0.01 * ((level - 10) / 12)) : 1.2f;
    return base * speedBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierHP(int job, int level)
{
    return chains().jobHP[job].valueAt(level) * hpBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierAttack(int job, int level)
{
    return chains().jobAttack[job].valueAt(level) * attackBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierCost(int job, int level)
{
    return chains().jobCost[job].valueAt(level) * companionPriceFactor(itemLv[Item::CompanionDiscount]);
}

float GameData::calcSoldierSpeed(int job, int level)
{
    // The same steps as the hero's, added to the job's base: job 1 at level 34 gets 1.25 + 0.02.
    const double step = level < 250 ? 0.01 * ((level - 10) / 12) : 0.2;
    const float base = static_cast<float>(soldierBaseSpeed[job] + step);
    return base * speedBonus(magicLv, itemLv);
}

float GameData::calcSoldierInterval(int job, int level)
{
    const float h = companionFrequencyFactor(magicLv[Magic::CompanionFrequency], itemLv[Item::CompanionFrequency]);
    // The cut at level 250 is a drop: 2.3 s off at level 249, 1.2 s from 250 on.
    const double shortening = level < 250 ? 0.1 * ((level - 10) / 10) : 1.2;
    const float base = static_cast<float>(soldierBaseInterval[job] - shortening);
    // Job 0 at level 249 has 5.9 - 2.3 = 3.6 s; a frequency factor of 2 halves that to 1.8 s.
    return (1.0f / h) * base;
}

void GameData::updateSavePointFloor()
{
    savePointFloor = savePointFloorOf(magicLv[Magic::SavePoint]);
}

void GameData::updateHeroCap()
{
    const int cap = heroCapOfMagic(magicLv[Magic::HeroCap]);
    if (summonActive[Summon::HeroSwarm] > 0) {
        const float extra = heroSwarmExtraHeroes(summonLv[Summon::HeroSwarm], itemLv[Item::HeroSwarmPower]);
        // The float sum truncates toward zero: a cap of 5 with 2.7 extra heroes gives 7.
        heroCap = static_cast<int>(static_cast<float>(cap) + extra);
    } else {
        heroCap = cap;
    }
}

void GameData::updateMagicPrice(int magic)
{
    // The tower reset keeps its base price whatever its level.
    magicPrice[magic] = chains().magicPrice[magic].valueAt(magic == Magic::TowerReset ? 0 : magicLv[magic]);
}

void GameData::updateSummonPrice(int summon)
{
    summonPrice[summon] = chains().summonPrice[summon].valueAt(summonLv[summon]);
}
