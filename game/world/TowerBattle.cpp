#include "game/world/Tower.h"

#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/state/ShownTexts.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/InfoBar.h"
#include "game/world/Army.h"
#include "game/world/Floor.h"
#include "game/world/Monster.h"
#include "game/world/Treasure.h"

#include <utility>

USING_NS_CC;

namespace {
/** Floors stand this far right of the tower's left edge; monsters and boxes live in floor space. */
float floorOffsetX()
{
    return (screenTopRight.x - 560) * 0.5f;
}
}  // namespace

void Tower::updateArmies(const std::vector<Army*>& units, float dt)
{
    for (Army* unit : units) {
        Floor* floor = floors[unit->floor - 1];
        unit->setVisible(floor->isVisible());
        for (Monster* monster : floor->monsters) {
            if (!isInAttackRange(unit, monster)) {
                unit->fighting = false;
                continue;
            }
            unit->fighting = true;
            if (unit->attackTimer < 0) {
                unit->startAttack();
                // The unit may leave the tower (sent away, fallen) before its hit lands: its hit goes with it.
                auto hit = [this, attacker = WeakRef<Army>(unit), target = WeakRef<Monster>(monster)] {
                    landHit(attacker, target);
                };
                runAction(Sequence::create(DelayTime::create(unit->getAttackTime() * 0.5f),
                                           CallFunc::create(std::move(hit)), nullptr));
            }
        }
        if (floor->hasTreasure && isTouchingTreasure(unit, floor->treasure)) {
            const int item = floor->treasure->open();
            infoBar->showMessage(StringUtils::format(treasureFoundFormat, itemNames[item].c_str()));
        }
        unit->update(dt);
    }
}

bool Tower::isInAttackRange(Army* unit, Monster* monster) const
{
    if (unit->isDead || !unit->walking || monster->isDead)
        return false;
    // Units walk towards smaller x and stop in front of the monster's right part, at their reach.
    const float reach = unit->getPositionX() - unit->attackRange;
    const float monsterX = monster->getPositionX() + floorOffsetX();
    const float width = monster->getContentSize().width;
    return monsterX - 0.75f * width <= reach && reach <= monsterX - monster->contactOffset;
}

bool Tower::isTouchingTreasure(Army* unit, Treasure* box) const
{
    if (unit->isDead || !unit->walking || box->opened)
        return false;
    // The box hangs to the left of its origin.
    const float right = box->getPositionX() + floorOffsetX();
    const float x = unit->getPositionX();
    return right - box->getContentSize().width <= x && x <= right;
}

void Tower::landHit(const WeakRef<Army>& attacker, const WeakRef<Monster>& target)
{
    Army* unit = attacker.get();
    Monster* monster = target.get();
    if (unit != nullptr && monster != nullptr)
        onAttackHit(unit, monster);
}

void Tower::onAttackHit(Army* unit, Monster* monster)
{
    // A hit still pending when another unit killed the monster is lost, and draws no counter.
    if (gameData->towerReset || monster->isDead)
        return;
    monster->takeDamage(unit->getDamage());
    const HugeNumber counter = monster->getAttack();
    unit->takeDamage(counter, monster->isDead || monster->isDown);
    if (monster->isDead)
        payKill(monster);
}

void Tower::payKill(Monster* monster)
{
    float factor = 1;
    if (gameData->summonActive[Summon::CoinRush] > 0)
        factor = coinRushFactor(gameData->summonLv[Summon::CoinRush], gameData->itemLv[Item::CoinRushPower]);
    factor += coinBonus(gameData->magicLv[Magic::CoinBonus]);
    const HugeNumber reward = monster->getCoinReward() * factor;
    gameData->currCoin += reward;
    gameData->currRdTotalCoin += reward;
    gameData->allRdTotalCoin += reward;
    gameData->towerTotalCoin += reward;
}
