/*
 * Builds a companion unit of one job. init stores the job index before initArmy, and each stat
 * setter reads that job's entry from the per-job arrays in the game data or from the range table.
 * Because of that, job must be a valid index into all of them. Unlike a hero, a soldier has no
 * super draw, and its attack interval is fixed at one second.
 */
#include "game/world/Soldier.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"

USING_NS_CC;

Soldier* Soldier::create(int job, std::vector<Floor*> floors)
{
    auto* soldier = new (std::nothrow) Soldier();
    if (soldier && soldier->Node::init()) {
        soldier->init(job, std::move(floors));
        soldier->autorelease();
        return soldier;
    }
    delete soldier;
    return nullptr;
}

bool Soldier::init(int jobIndex, std::vector<Floor*> floors)
{
    unitData = AppDelegate::getInstance()->gameData;
    isHero = false;
    job = jobIndex;
    route = std::move(floors);
    initArmy();
    return true;
}

void Soldier::initSpeed()
{
    speed = unitData->soldierSpeed[job];
}

void Soldier::initAttack()
{
    attack = unitData->soldierAttack[job];
}

void Soldier::initHP()
{
    hp = unitData->soldierHP[job];
    isDead = false;
}

void Soldier::initRange()
{
    attackRange = static_cast<float>(soldierRangeTable[job]);
}

void Soldier::initAttackInterval()
{
    attackInterval = 1.0f;
}
