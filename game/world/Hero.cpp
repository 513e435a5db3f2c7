#include "world/Hero.h"

#include "app/AppDelegate.h"
#include "support/AudioManager.h"
#include "state/GameData.h"
#include "support/Random.h"
#include "base/Saturating.h"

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
    unitData->totalSummonHero = saturatingAdd<int64_t>(unitData->totalSummonHero, 1);
    isHero = true;
    route = std::move(floors);
    const int superMagic = unitData->magicLv[2];
    const int superItem = unitData->itemLv[2];
    const int superChance = (superMagic >= 1 ? superMagic + 2 : 0) + (superItem >= 1 ? 5 * superItem : 0);
    isSuper = gameRand() % 100 < superChance;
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
        if (unitData->itemLv[6] != 0)
            hp *= 1 + 0.1f * unitData->itemLv[6];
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
