#include "state/GameData.h"
#include "state/StatChains.h"

#include <algorithm>

// The formulas that turn the saved levels into the numbers of play. Every growth
// factor is a single-precision float applied with one multiplication per level;
// where a term is built in double precision it becomes single at the stated step.

namespace {

constexpr int heroTableTop = 10;  // hero levels 1 to 10 come from the tables
constexpr int resetMagic = 12;

// A bonus factor built in double precision, single after each term.
float addTerm(float factor, double term) { return static_cast<float>(factor + term); }

// The speed bonus of magic 8 and item 4.
float speedBonus(const int* magicLv, const int* itemLv) {
    float g = magicLv[8] == 0 ? 1.0f : static_cast<float>((magicLv[8] - 1) * 0.02 + 0.1 + 1.0);
    if (itemLv[4] >= 1) g = addTerm(g, 0.03 * itemLv[4]);
    return g;
}

// The hit-point bonus of magic 9 and item 1.
float hpBonus(const int* magicLv, const int* itemLv) {
    float f = magicLv[9] == 0 ? 1.0f : static_cast<float>(1.1 + 0.05 * (magicLv[9] - 1));
    if (itemLv[1] >= 1) f = addTerm(f, 0.3 * itemLv[1]);
    return f;
}

// The attack bonus of magic 10 and item 0.
float attackBonus(const int* magicLv, const int* itemLv) {
    float f = magicLv[10] == 0 ? 1.02f : static_cast<float>((magicLv[10] - 1) * 0.5 + 0.1 + 1.02);
    if (itemLv[0] >= 1) f = addTerm(f, 0.5 * itemLv[0]);
    return f;
}

}  // namespace


void GameData::recalculate() {
    updateArmyStats();
    updateSavePointFloor();
    updateHeroCap();
    for (int i = 0; i < magicCount; ++i) updateMagicPrice(i);
    for (int i = 0; i < summonCount; ++i) updateSummonPrice(i);
}

void GameData::updateArmyStats() {
    updateHeroStats();
    for (int j = 0; j < jobCount; ++j) updateSoldierStats(j);
}

void GameData::updateHeroStats() {
    heroHP = calcHeroHP(heroLv);
    heroAttack = calcHeroAttack(heroLv);
    heroLvUpCost = calcHeroLvUpCost(heroLv);
    heroSpeed = calcHeroSpeed(heroLv);
}

void GameData::updateSoldierStats(int job) {
    soldierHP[job] = calcSoldierHP(job, soldierLv[job]);
    soldierAttack[job] = calcSoldierAttack(job, soldierLv[job]);
    soldierCost[job] = calcSoldierCost(job, soldierLv[job]);
    soldierSpeed[job] = calcSoldierSpeed(job, soldierLv[job]);
    soldierInterval[job] = calcSoldierInterval(job, soldierLv[job]);
}

HugeNumber GameData::calcHeroHP(int level) {
    level = std::max(level, 1);
    if (level < heroTableTop) return HugeNumber(heroHPTable[level - 1]);
    float f = hpBonus(magicLv, itemLv);
    if (movieAdsHeroLv >= 1) f = addTerm(f, 0.005 * movieAdsHeroLv);
    return chains().heroHP.valueAt(level) * f;
}

HugeNumber GameData::calcHeroAttack(int level) {
    level = std::max(level, 1);
    if (level < heroTableTop) return HugeNumber(heroAttackTable[level - 1]);
    float f = attackBonus(magicLv, itemLv);
    if (movieAdsHeroLv >= 1) f = addTerm(f, 0.005 * movieAdsHeroLv);
    HugeNumber attack = chains().heroAttack.valueAt(level) * f;
    if (magicLv[11] >= 1) {
        // The companions' bond: a share of every recruited job's attack.
        HugeNumber sum;
        for (int j = 0; j < jobCount; ++j) {
            if (soldierLv[j] >= 1) sum += calcSoldierAttack(j, soldierLv[j]);
        }
        const float share = static_cast<float>((magicLv[11] - 1) * 0.01 + 0.02);
        attack += sum * share;
    }
    return attack;
}

HugeNumber GameData::calcHeroLvUpCost(int level) {
    level = std::max(level, 1);
    if (level < heroTableTop) return HugeNumber(heroBaseCost[level - 1]);
    return chains().heroCost.valueAt(level);
}

float GameData::calcHeroSpeed(int level) {
    const float base = level < 250 ? static_cast<float>(1 + 0.01 * ((level - 10) / 12)) : 1.2f;
    return base * speedBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierHP(int job, int level) {
    return chains().jobHP[job].valueAt(level) * hpBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierAttack(int job, int level) {
    return chains().jobAttack[job].valueAt(level) * attackBonus(magicLv, itemLv);
}

HugeNumber GameData::calcSoldierCost(int job, int level) {
    const float discount = static_cast<float>(1.0 / (1 + 0.05 * itemLv[23]));
    return chains().jobCost[job].valueAt(level) * discount;
}

float GameData::calcSoldierSpeed(int job, int level) {
    const double step = level < 250 ? 0.01 * ((level - 10) / 12) : 0.2;
    const float base = static_cast<float>(soldierBaseSpeed[job] + step);
    return base * speedBonus(magicLv, itemLv);
}

float GameData::calcSoldierInterval(int job, int level) {
    float h = magicLv[7] == 0 ? 1.0f : static_cast<float>((magicLv[7] - 1) * 0.01 + 0.03 + 1.0);
    if (itemLv[3] >= 1) h = addTerm(h, 0.02 * itemLv[3]);
    // The cut at level 250 is a drop: 2.3 s off at level 249, 1.2 s from 250 on.
    const double shortening = level < 250 ? 0.1 * ((level - 10) / 10) : 1.2;
    const float base = static_cast<float>(soldierBaseInterval[job] - shortening);
    return (1.0f / h) * base;
}

void GameData::updateSavePointFloor() { savePointFloor = magicLv[1] * 10 + 1; }

void GameData::updateHeroCap() {
    const int cap = magicLv[0] * 2 + 5;
    if (summonActive[3] > 0) {
        const float wyverns = static_cast<float>(summonLv[3] * 5 + 45);
        const float extra = static_cast<float>(wyverns * (1 + 0.05 * itemLv[21]));
        heroCap = static_cast<int>(static_cast<float>(cap) + extra);
    } else {
        heroCap = cap;
    }
}

void GameData::updateMagicPrice(int magic) {
    // The tower reset keeps its base price whatever its level.
    magicPrice[magic] = chains().magicPrice[magic].valueAt(magic == resetMagic ? 0 : magicLv[magic]);
}

void GameData::updateSummonPrice(int summon) { summonPrice[summon] = chains().summonPrice[summon].valueAt(summonLv[summon]); }
