/*
 * Builds the player's hero unit. create runs Node's init, and then init reads the shared game
 * data, counts the summon and draws once whether this hero is super. The stat setters below take
 * the hero stats from the game data, and a super hero gets three times the attack and three times
 * the hit points. isSuper is set before initArmy, so any setter that runs from it already sees the
 * draw.
 */
#include "game/world/Hero.h"

#include "engine/base/Saturating.h"
#include "game/app/AppDelegate.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/support/AudioManager.h"
#include "game/support/Random.h"

USING_NS_CC;

Hero* Hero::create(std::vector<Floor*> floors)
{
    auto* hero = new (std::nothrow) Hero();
    if (hero && hero->Node::init()) {
        hero->init(std::move(floors));
        hero->autorelease();
        return hero;
    }
    delete hero;
    return nullptr;
}

bool Hero::init(std::vector<Floor*> floors)
{
    unitData = AppDelegate::getInstance()->gameData;
    // Every hero that is built adds one to the running summon total in the shared game data.
    unitData->totalSummonHero = saturatingAdd<int64_t>(unitData->totalSummonHero, 1);
    isHero = true;
    route = std::move(floors);
    // The draw gives a value from 0 to 99 and compares it with a percentage. For example, if the
    // chance is 5, only the draws 0 to 4 make a super hero.
    isSuper = gameRand() % 100 <
              superHeroChance(unitData->magicLv[Magic::SuperHeroChance], unitData->itemLv[Item::SuperHeroChance]);
    initArmy();
    AudioManager::playEff("sounds/S321-0916.mp3");
    return true;
}

void Hero::initSpeed()
{
    speed = unitData->heroSpeed;
}

void Hero::initAttack()
{
    attack = unitData->heroAttack;
    if (isSuper)
        attack *= 3.0f;
}

void Hero::initHP()
{
    hp = unitData->heroHP;
    if (isSuper) {
        hp *= 3.0f;
        // The item factor is applied on top of the tripling, and only when its level is not zero.
        if (unitData->itemLv[Item::SuperHeroHitPoints] != 0)
            hp *= superHeroHitPointsFactor(unitData->itemLv[Item::SuperHeroHitPoints]);
    }
    isDead = false;
}

void Hero::initRange()
{
    attackRange = 30;
}

void Hero::initAttackInterval()
{
    attackInterval = 1.0f;
}
