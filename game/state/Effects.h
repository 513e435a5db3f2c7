#pragma once

#include "game/state/LevelIndex.h"

// Every effect of a magic, summon or item level, computed here and nowhere
// else: the world, the formulas, the shop and the item list all call these.
// Each takes the levels it depends on, so a panel can ask for the next level's
// value as easily as the world asks for the current one. The arithmetic (float
// or double, the order of the terms) is part of the game's balance.

// --- Magic ---

/** Heroes out at once from Magic::HeroCap alone. */
int heroCapOfMagic(int level);
/** First floor that gets monsters, from Magic::SavePoint. */
int savePointFloorOf(int level);
/** The top floor the player must have reached to buy the next Magic::SavePoint level. */
int savePointUnlockFloor(int level);
/** Percent chance that a hero comes super, from Magic::SuperHeroChance and Item::SuperHeroChance. */
int superHeroChance(int magicLevel, int itemLevel);
/** Share added to a kill's coin factor by Magic::CoinBonus (0 at level 0). */
float coinBonus(int level);
/** Percent chance that a monster is a coin monster, from Magic::CoinMonsterChance and Item::CoinMonsterChance. */
float coinMonsterChance(int magicLevel, int itemLevel);
/** Percent points that Magic::CriticalChance adds to the base chance of a critical hit (0 at level 0). */
int criticalChanceBonus(int level);
/** Percent chance of a critical hit. */
double criticalChance(int level);
/** Damage multiplier of a critical hit, from Magic::CriticalDamage. */
float criticalDamage(int level);
/** Divisor of the companions' appearance interval, from Magic::CompanionFrequency and Item::CompanionFrequency. */
float companionFrequencyFactor(int magicLevel, int itemLevel);
/** Speed factor of heroes and companions, from Magic::Speed and Item::Speed. */
float speedFactor(int magicLevel, int itemLevel);
/** Hit-point factor of heroes and companions, from Magic::HitPoints and Item::HitPoints. */
float hitPointsFactor(int magicLevel, int itemLevel);
/** Attack factor of heroes and companions, from Magic::Attack and Item::Attack. */
float attackFactor(int magicLevel, int itemLevel);
/** A hero's hit-point or attack factor with the bonus of the hero level won from rewarded videos. */
float withRewardedVideoBonus(float factor, int movieAdsHeroLevel);
/** Share of the companions' attack that Magic::CompanionBond adds to the hero's (level >= 1). */
float companionBondShare(int level);
/** The bonus a magic's own level gives, as the shop's effect column shows it (magic 0 to 11). */
float magicShownValue(int magic, int level);

// --- Items without a summon ---

/** Per-level share of the items whose effect is a plain percentage (the item list reads it too). */
double itemRate(int item);
/** Hit-point factor of a super hero from Item::SuperHeroHitPoints (level >= 1). */
float superHeroHitPointsFactor(int itemLevel);
/** Factor of a new monster's hit points from Item::MonsterHitPointsCut (level >= 1). */
float monsterHitPointsFactor(int itemLevel);
/** Seconds a wounded monster waits between two heals, from Item::MonsterRegenDelay. */
float monsterRegenWait(int itemLevel);
/** Heroes one tap summons on each floor, from Item::HeroesPerTap. */
int heroesPerTap(int itemLevel);
/** Factor of a companion's price from Item::CompanionDiscount. */
float companionPriceFactor(int itemLevel);
/** Seconds before a summon can be used again, from its base cooldown and Item::SummonRecovery. */
float summonCooldown(float baseSeconds, int itemLevel);
/** Seconds a summon runs, from its Item::summonTime level. */
float summonRunTime(int itemLevel);

// --- Summons, each strengthened by its Item::summonPower ---

/** The factor a summon's power item multiplies its effect by. */
float summonPower(int summon, int itemLevel);

/** Walking pace of a companion while Summon::CompanionRush runs. */
float companionRushPace(int level, int itemLevel);
/** Share by which that pace exceeds a plain walk, before the item factor (the shop shows it). */
float companionRushPaceShare(int level);
/** Factor of the companions' appearance interval while Summon::CompanionRush runs. */
float companionRushIntervalFactor(int level, int itemLevel);
/** Share by which that interval grows, before the item factor. */
float companionRushIntervalShare(int level);

/** Coin factor of a kill while Summon::CoinRush runs. */
float coinRushFactor(int level, int itemLevel);
/** Share by which that factor exceeds one, before the item factor. */
float coinRushShare(int level);

/** Percent chance that a new companion starts on the top floor while Summon::TopFloorLift runs. */
float topFloorLiftChance(int level, int itemLevel);

/** Heroes Summon::HeroSwarm adds to the hero cap while it runs. */
float heroSwarmExtraHeroes(int level, int itemLevel);
/** Heroes the shop's row for Summon::HeroSwarm reads, before the item factor. */
float heroSwarmShownHeroes(int level);
/** Heroes a held finger summons a second while Summon::HeroSwarm runs. */
float heroSwarmRate(int level, int itemLevel);

/** Divisor of a monster's counter-attack while Summon::AttackShield runs. */
float attackShieldDivisor(int level, int itemLevel);
/** Share by which that divisor exceeds one, before the item factor. */
float attackShieldShare(int level);
/** What Item::MonsterAttackCut adds to the counter-attack's divisor. */
float monsterAttackCut(int itemLevel);
