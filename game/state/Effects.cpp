#include "game/state/Effects.h"

#include "game/state/GameTables.h"

namespace {

// A bonus built in double precision, single after each term.
float addTerm(float factor, double term)
{
    return static_cast<float>(factor + term);
}

// Per-level share of each item with a percentage effect; 0 for the items whose
// effect is a count (seconds, heroes) or a fixed step.
constexpr double itemRates[itemCount] = {
    0.5,                          // Attack
    0.3,                          // HitPoints
    0,                            // SuperHeroChance: 5 points a level
    0.02,                         // CompanionFrequency
    0.03,                         // Speed
    0.05,                         // SummonRecovery
    0.1,                          // SuperHeroHitPoints
    0.05,                         // MonsterAttackCut
    0.1,                          // CoinMonsterChance
    0,    0,   0,    0,    0,     // the summons' running times, in seconds
    0.05,                         // MonsterHitPointsCut
    0.1,                          // IdleCoins
    0,                            // HeroesPerTap, in heroes
    0.05,                         // MonsterRegenDelay
    0.05, 0.1, 0.05, 0.05, 0.05,  // the summons' power items
    0.05,                         // CompanionDiscount
};

// The world works some of these shares in single precision: the rate must be
// the same float there as its literal would be.
static_assert(static_cast<float>(itemRates[Item::SuperHeroHitPoints]) == 0.1f, "single-precision rate");
static_assert(static_cast<float>(itemRates[Item::MonsterAttackCut]) == 0.05f, "single-precision rate");
static_assert(static_cast<float>(itemRates[Item::CoinRushPower]) == 0.1f, "single-precision rate");

// A magic's factor with the item of the same effect added on, from its first level.
float withItemShare(float factor, int item, int itemLevel)
{
    return itemLevel >= 1 ? addTerm(factor, itemRates[item] * itemLevel) : factor;
}

float floatRate(Item::Index item)
{
    return static_cast<float>(itemRates[item]);
}

// A summon's effect at level L (L >= 1): first + perLevel (L - 1).
struct LevelCurve {
    float first;
    float perLevel;
    float share(int level) const { return perLevel * static_cast<float>(level - 1) + first; }
    // One plus the share, with the one folded into the first term as the
    // balance has always added it (1.3f + ..., not 1 + (0.3f + ...)).
    float oneAnd(int level) const { return (1.0f + first) + perLevel * static_cast<float>(level - 1); }
};

constexpr LevelCurve companionRushPaceCurve{0.3f, 0.03f};
constexpr LevelCurve companionRushIntervalCurve{0.5f, 0.1f};
constexpr LevelCurve coinRushCurve{1.0f, 0.1f};
constexpr LevelCurve attackShieldCurve{0.2f, 0.05f};
static_assert(1.0f + companionRushPaceCurve.first == 1.3f, "pace starts at 1.3");
static_assert(1.0f + attackShieldCurve.first == 1.2f, "divisor starts at 1.2");

// The attack factor with no magic: heroes and companions always hit 2 percent harder.
constexpr float baseAttackFactor = 1.02f;

}  // namespace

int heroCapOfMagic(int level)
{
    return level * 2 + 5;
}

int savePointFloorOf(int level)
{
    return level * 10 + 1;
}

// The save point may move to floor 10 (L + 1) + 1 once the climb is ten floors past it.
int savePointUnlockFloor(int level)
{
    return savePointFloorOf(level + 1) + 10;
}

int superHeroChance(int magicLevel, int itemLevel)
{
    return (magicLevel >= 1 ? magicLevel + 2 : 0) + (itemLevel >= 1 ? 5 * itemLevel : 0);
}

float coinBonus(int level)
{
    return level >= 1 ? 0.1f + 0.02f * static_cast<float>(level - 1) : 0.0f;
}

float coinMonsterChance(int magicLevel, int itemLevel)
{
    const double magic = magicLevel == 0 ? 2.0 : 4 + 0.5 * (magicLevel - 1);
    const double item = itemLevel == 0 ? 1.0 : 1 + itemRates[Item::CoinMonsterChance] * itemLevel;
    return static_cast<float>(magic * item);
}

int criticalChanceBonus(int level)
{
    return level == 0 ? 0 : level + 2;
}

double criticalChance(int level)
{
    return criticalChanceBonus(level) + 1.3;
}

float criticalDamage(int level)
{
    return level == 0 ? 1.3f : 1.3f + 0.05f + 0.02f * static_cast<float>(level - 1);
}

float companionFrequencyFactor(int magicLevel, int itemLevel)
{
    const float h = magicLevel == 0 ? 1.0f : static_cast<float>((magicLevel - 1) * 0.01 + 0.03 + 1.0);
    return withItemShare(h, Item::CompanionFrequency, itemLevel);
}

float speedFactor(int magicLevel, int itemLevel)
{
    const float g = magicLevel == 0 ? 1.0f : static_cast<float>((magicLevel - 1) * 0.02 + 0.1 + 1.0);
    return withItemShare(g, Item::Speed, itemLevel);
}

float hitPointsFactor(int magicLevel, int itemLevel)
{
    const float f = magicLevel == 0 ? 1.0f : static_cast<float>(1.1 + 0.05 * (magicLevel - 1));
    return withItemShare(f, Item::HitPoints, itemLevel);
}

float attackFactor(int magicLevel, int itemLevel)
{
    const float f = magicLevel == 0 ? baseAttackFactor : static_cast<float>((magicLevel - 1) * 0.5 + 0.1 + 1.02);
    return withItemShare(f, Item::Attack, itemLevel);
}

float withRewardedVideoBonus(float factor, int movieAdsHeroLevel)
{
    return movieAdsHeroLevel >= 1 ? addTerm(factor, 0.005 * movieAdsHeroLevel) : factor;
}

float companionBondShare(int level)
{
    return static_cast<float>((level - 1) * 0.01 + 0.02);
}

float magicShownValue(int magic, int level)
{
    switch (magic) {
    case Magic::HeroCap: return static_cast<float>(heroCapOfMagic(level));
    case Magic::SavePoint: return static_cast<float>(savePointFloorOf(level));
    case Magic::SuperHeroChance: return static_cast<float>(superHeroChance(level, 0));
    case Magic::CoinBonus: return coinBonus(level);
    case Magic::CoinMonsterChance: return coinMonsterChance(level, 0);
    case Magic::CriticalChance: return static_cast<float>(criticalChanceBonus(level));
    case Magic::CriticalDamage: return criticalDamage(level);
    case Magic::CompanionFrequency: return companionFrequencyFactor(level, 0) - 1.0f;
    case Magic::Speed: return speedFactor(level, 0) - 1.0f;
    case Magic::HitPoints: return hitPointsFactor(level, 0) - 1.0f;
    case Magic::Attack: return attackFactor(level, 0) - (level == 0 ? 1.0f : baseAttackFactor);
    default: return level >= 1 ? companionBondShare(level) : 0.0f;
    }
}

double itemRate(int item)
{
    return itemRates[item];
}

float superHeroHitPointsFactor(int itemLevel)
{
    return 1 + floatRate(Item::SuperHeroHitPoints) * itemLevel;
}

float monsterHitPointsFactor(int itemLevel)
{
    return 1.0f / (1.0f + floatRate(Item::MonsterHitPointsCut) * itemLevel);
}

float monsterRegenWait(int itemLevel)
{
    return 3 * (1 + floatRate(Item::MonsterRegenDelay) * itemLevel);
}

int heroesPerTap(int itemLevel)
{
    return 1 + itemLevel;
}

float companionPriceFactor(int itemLevel)
{
    return static_cast<float>(1.0 / (1 + itemRates[Item::CompanionDiscount] * itemLevel));
}

float summonCooldown(float baseSeconds, int itemLevel)
{
    const float speedUp = static_cast<float>(1.0 + itemRates[Item::SummonRecovery] * itemLevel);
    return baseSeconds * (1.0f / speedUp);
}

float summonRunTime(int itemLevel)
{
    return 30.0f + static_cast<float>(itemLevel);
}

float summonPower(int summon, int itemLevel)
{
    return itemLevel > 0 ? 1.0f + floatRate(Item::summonPower(summon)) * static_cast<float>(itemLevel) : 1.0f;
}

float companionRushPace(int level, int itemLevel)
{
    return companionRushPaceCurve.oneAnd(level) * summonPower(Summon::CompanionRush, itemLevel);
}

float companionRushPaceShare(int level)
{
    return companionRushPaceCurve.share(level);
}

float companionRushIntervalFactor(int level, int itemLevel)
{
    return 1 + companionRushIntervalShare(level) * summonPower(Summon::CompanionRush, itemLevel);
}

float companionRushIntervalShare(int level)
{
    return companionRushIntervalCurve.share(level);
}

float coinRushFactor(int level, int itemLevel)
{
    return summonPower(Summon::CoinRush, itemLevel) * coinRushCurve.oneAnd(level);
}

float coinRushShare(int level)
{
    return coinRushCurve.share(level);
}

float topFloorLiftChance(int level, int itemLevel)
{
    return static_cast<float>(3 * level + 37) * summonPower(Summon::TopFloorLift, itemLevel);
}

float heroSwarmExtraHeroes(int level, int itemLevel)
{
    const float wyverns = static_cast<float>(level * 5 + 45);
    return static_cast<float>(wyverns * (1 + itemRates[Item::HeroSwarmPower] * itemLevel));
}

float heroSwarmShownHeroes(int level)
{
    return static_cast<float>(level + 49);
}

float heroSwarmRate(int level, int itemLevel)
{
    return static_cast<float>(level + 9) * summonPower(Summon::HeroSwarm, itemLevel);
}

float attackShieldDivisor(int level, int itemLevel)
{
    return summonPower(Summon::AttackShield, itemLevel) * attackShieldCurve.oneAnd(level);
}

float attackShieldShare(int level)
{
    return attackShieldCurve.share(level);
}

float monsterAttackCut(int itemLevel)
{
    return floatRate(Item::MonsterAttackCut) * static_cast<float>(itemLevel);
}
