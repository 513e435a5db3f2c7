/*
 * Builds and runs the tower's play field. init lays out the floors bottom to top 187 points apart,
 * then the side walls, the roof, the sky and a blinking save-point marker, and finally marks the
 * tower ready in the shared game data. The touch handlers record the touch point, summon heroes on
 * tapped open floors and finish a downed boss. update runs once per frame. While the tower is
 * ready and not cleared, it moves the save point, handles held-touch summons, soldier timers and
 * floor unlocking. It then runs the battle over copies of the unit lists, updates and culls the
 * floors, and removes units whose scale has reached zero. Floor numbers count from 1, while the
 * floor vector is indexed from 0.
 */
#include "game/world/Tower.h"

#include "game/app/AppDelegate.h"
#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/Random.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"
#include "game/world/Hero.h"
#include "game/world/Monster.h"
#include "game/world/Soldier.h"

USING_NS_CC;

namespace {
// Floor n stands at firstFloorY + floorSpacing × (n − 1). For example, floor 3 is at 401 + 374 =
// 775.
constexpr float firstFloorY = 401;
constexpr float floorSpacing = 187;
const Vec2 savePointOffset(490, 30);

Sprite* placedSprite(const std::string& file, const Vec2& anchor, const Vec2& position)
{
    auto* sprite = Sprite::create(file);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(position);
    return sprite;
}
}  // namespace

Tower* Tower::create(int towerIndex, extension::ScrollView* scrollView, InfoBar* infoBar)
{
    auto* tower = new (std::nothrow) Tower();
    if (tower && tower->Layer::init()) {
        tower->init(towerIndex, scrollView, infoBar);
        tower->autorelease();
        return tower;
    }
    delete tower;
    return nullptr;
}

Tower::~Tower()
{
    // animation2p was retained in buildRoof because it is kept for later use.
    CC_SAFE_RELEASE(animation2p);
}

bool Tower::init(int index, extension::ScrollView* view, InfoBar* bar)
{
    gameData = AppDelegate::getInstance()->gameData;
    scrollView = view;
    infoBar = bar;
    towerIndex = index;
    // The floor count follows the current tower in the game data, not the index argument.
    floorCount = towerFloors[gameData->currTower];
    for (float& timer : soldierTimers)
        timer = 0;
    // buildFrame must run first, because buildRoof's getTopY and savePointPosition both read the
    // floors vector.
    buildFrame();
    buildRoof();
    savePoint = placedSprite("Game/save_point_00.png", Vec2(0.5f, 0), savePointPosition());
    addChild(savePoint, zOrderUI - 100);
    auto* blink = Animation::create();
    blink->addSpriteFrameWithFile("Game/save_point_00.png");
    blink->addSpriteFrameWithFile("Game/save_point_01.png");
    blink->setDelayPerUnit(0.2f);
    savePoint->runAction(RepeatForever::create(Animate::create(blink)));
    // Set last, because update does no summoning or unlocking until this flag is true.
    gameData->towerReady = true;
    return true;
}

void Tower::buildFrame()
{
    const float cx = screenCenter.x;
    addChild(placedSprite("Game/bg_bottom.png", Vec2(0.5f, 1), Vec2(cx, firstFloorY)), zOrderUI);
    for (int i = 0; i < floorCount; ++i) {
        Floor* floor = Floor::create(i + 1);
        floor->setPosition(Vec2(cx - 280, firstFloorY + floorSpacing * i));
        addChild(floor, zOrderObject + i);
        // Floors up to the current top are opened at once. For example, with currTopFloor at 4,
        // floors 1 to 4 are uncovered.
        if (i < gameData->currTopFloor)
            floor->uncover();
        floors.push_back(floor);
    }
    // One wall piece spans two floors.
    if (floorCount > 9) {
        // Each piece spans two floors, and (floorCount / 10) × 5 pieces are placed. For example,
        // 50 floors get 25 pieces on each side.
        for (int k = 0; k < (floorCount / 10) * 5; ++k) {
            const float y = firstFloorY + 2 * floorSpacing * k;
            addChild(placedSprite("Game/bg_left.png", Vec2(1, 0), Vec2(cx - 280, y)), zOrderObject + k + 200);
            addChild(placedSprite("Game/bg_right.png", Vec2(0, 0), Vec2(cx + 280, y)), zOrderObject + k + 200);
        }
    }
    // The top wall pieces sit at the y where the floor above the last one would start.
    const float wallTop = firstFloorY + floorSpacing * floorCount;
    addChild(placedSprite("Game/bg_left_top.png", Vec2(1, 0), Vec2(cx - 280, wallTop)), zOrderObject + 300);
    addChild(placedSprite("Game/bg_right_top.png", Vec2(0, 0), Vec2(cx + 280, wallTop)), zOrderObject + 300);
    sky = placedSprite("Game/bg_game.png", Vec2(0.5f, 1), Vec2(cx, 1840 + floorSpacing * floorCount));
    addChild(sky, zOrderBackground);
}

void Tower::buildRoof()
{
    // The roof rests on the top edge of the last floor.
    const Vec2 roof(screenCenter.x, getTopY());
    addChild(placedSprite("Game/bg_roof.png", Vec2(0.5f, 0), roof), zOrderUI);

    sprite2p = Sprite::create("Game/2p_00.png");
    sprite2p->setPosition(roof + Vec2(10, 125));
    addChild(sprite2p, zOrderUI + 5);
    animation2p = Animation::create();
    // Frame 00 is the still picture set on the sprite; the animation uses frames 01 and 02.
    for (int frame = 1; frame <= 2; ++frame)
        animation2p->addSpriteFrameWithFile(StringUtils::format("Game/2p_%02d.png", frame));
    animation2p->setDelayPerUnit(0.15f);
    animation2p->retain();

    clearCassette = Sprite::create(StringUtils::format("Game/clear_cassette_%02d.png", gameData->currTower));
    clearCassette->setPosition(roof + Vec2(10, 150));
    addChild(clearCassette, zOrderUI + 10);

    // The 2p controller waits on a tower never cleared; a cleared one shows its cassette.
    const bool firstClimb = gameData->currTower == gameData->topTower;
    // If the current tower is past the top tower, neither the controller nor the cassette is
    // shown.
    sprite2p->setVisible(firstClimb);
    clearCassette->setVisible(gameData->currTower < gameData->topTower);

    // On other screens the three flag entries stay null.
    if (isTallScreen()) {
        // Hidden behind the roof, ready to be raised, or already standing on it.
        const Vec2 hidden[3] = {Vec2(-200, -195), Vec2(20, -150), Vec2(250, -195)};
        const Vec2 standing[3] = {Vec2(-200, 30), Vec2(20, 75), Vec2(250, 30)};
        for (int i = 0; i < 3; ++i) {
            clearFlags[i] =
                placedSprite("Game/flag_clear.png", Vec2(0.5f, 0), roof + (firstClimb ? hidden[i] : standing[i]));
            clearFlags[i]->setScale(0.5f);
            addChild(clearFlags[i], zOrderObject - 5);
        }
    }
}

Vec2 Tower::savePointPosition() const
{
    // A save point above the last floor (a damaged store) marks the last floor.
    const int floorNumber = std::max(1, std::min(gameData->savePointFloor, floorCount));
    return floors[floorNumber - 1]->getPosition() + savePointOffset;
}

float Tower::getTopY() const
{
    // There must be at least one floor, and the floor vector must already be filled.
    const Floor* last = floors[floorCount - 1];
    return last->getPositionY() + last->getContentSize().height;
}

void Tower::touchBegan(Touch* touch)
{
    // After the clear, taps do nothing, and touching is not set either.
    if (gameData->towerCleared)
        return;
    touchPoint = convertTouchToNodeSpace(touch);

    // A downed boss is finished by a tap on its floor; that tap summons nobody.
    Floor* lastFloor = floors[floorCount - 1];
    // The boss is taken to be the first monster of the last floor.
    if (lastFloor->getBoundingBox().containsPoint(touchPoint) && !lastFloor->monsters.empty()) {
        Monster* boss = lastFloor->monsters.front();
        // Only once: a second tap before the clear must not pay it again.
        if (boss->isDown && !boss->isDead) {
            boss->isDead = true;
            boss->die();
            // The kill is paid here because the boss never dies through takeDamage.
            payKill(boss);
            return;
        }
    }

    for (int i = 0; i < floorCount; ++i) {
        Floor* floor = floors[i];
        // A floor can be tapped only if it lies between the save point and the current top, is
        // uncovered and contains the touch. For example, with the save point at 5 and the top at
        // 12, indexes 4 to 11 qualify.
        if (i + 1 < gameData->savePointFloor || i >= gameData->currTopFloor || floor->isCovered() ||
            !floor->getBoundingBox().containsPoint(touchPoint))
            continue;
        const int summoned = heroesPerTap(gameData->itemLv[Item::HeroesPerTap]);
        // The cap is checked before each summon. For example, with 3 heroes per tap, 9 heroes out
        // and a cap of 10, only one hero comes.
        for (int k = 0; k < summoned && static_cast<int>(heroes.size()) < gameData->heroCap; ++k)
            summonHero(i, true);
    }
    // touching is set even when nobody was summoned, so holdToSummon can still act while the
    // finger stays down.
    touching = true;
}

void Tower::touchMoved(Touch* touch)
{
    touchPoint = convertTouchToNodeSpace(touch);
}

void Tower::touchEnded(Touch* touch)
{
    touchPoint = convertTouchToNodeSpace(touch);
    // Releasing the finger stops holdToSummon.
    touching = false;
}

void Tower::touchCancelled(Touch* touch)
{
    touchEnded(touch);
}

void Tower::summonHero(int floorIndex, bool nudge)
{
    // Each hero gets its own copy of the floor list.
    Hero* hero = Hero::create(floors);
    hero->moveToFloor(floorIndex + 1);
    if (nudge) {
        // The hero is moved sideways by 0 to 24 points, left or right.
        const int shift = gameRand() % 25;
        const int sign = gameRand() % 2 == 0 ? 1 : -1;
        hero->setPositionX(hero->getPositionX() + sign * shift);
    }
    // Later heroes are drawn behind earlier ones.
    addChild(hero, zOrderUI + 10 - static_cast<int>(heroes.size()));
    heroes.push_back(hero);
}

void Tower::update(float dt)
{
    // While the tower is resetting, nothing runs, not even the battle.
    if (gameData->towerReset)
        return;
    if (gameData->towerReady && !gameData->towerCleared) {
        savePoint->setPosition(savePointPosition());
        holdToSummon(dt);
        spawnSoldiers(dt);
        unlockNextFloor();
    }
    // The battle pass walks a copy, so the lists can change during it without breaking the walk.
    battleHeroes.assign(heroes.begin(), heroes.end());
    updateArmies(battleHeroes, dt);
    battleSoldiers.assign(soldiers.begin(), soldiers.end());
    updateArmies(battleSoldiers, dt);
    // Floors are updated and culled before removal, because removeFinishedUnits copies the floors'
    // visibility onto the units.
    cullFloors(dt);
    sendAwaySoldiersBeyondDownedBoss();
    // Units that shrank to scale zero during this frame's battle are removed in the same frame.
    removeFinishedUnits(heroes);
    removeFinishedUnits(soldiers);
}

void Tower::holdToSummon(float dt)
{
    // The cooldown runs down every frame, even when summoning is not allowed.
    if (holdSummonCooldown > 0)
        holdSummonCooldown -= dt;
    // Summoning by holding needs the hero swarm summon active, a finger down, the cooldown over
    // and room under the hero cap.
    if (gameData->summonActive[Summon::HeroSwarm] <= 0 || !touching || holdSummonCooldown > 0 ||
        static_cast<int>(heroes.size()) >= gameData->heroCap)
        return;
    // No save-point test here: a finger held on an open floor below it summons there.
    for (int i = 0; i < floorCount; ++i) {
        if (floors[i]->isCovered() || !floors[i]->getBoundingBox().containsPoint(touchPoint))
            continue;
        summonHero(i, false);
        // The rate is in heroes per second. For example, a rate of 4 gives a 0.25 s cooldown.
        holdSummonCooldown =
            1 / heroSwarmRate(gameData->summonLv[Summon::HeroSwarm], gameData->itemLv[Item::HeroSwarmPower]);
    }
}

void Tower::spawnSoldiers(float dt)
{
    for (int job = 0; job < jobCount; ++job) {
        // Jobs that have not been unlocked neither count time nor spawn.
        if (gameData->soldierLv[job] < 1)
            continue;
        soldierTimers[job] += dt;
        // For example, an interval of 10 s under a rush factor of 0.5 spawns every 5 s.
        float threshold = gameData->soldierInterval[job];
        if (gameData->summonActive[Summon::CompanionRush] > 0)
            threshold *= companionRushIntervalFactor(gameData->summonLv[Summon::CompanionRush],
                                                     gameData->itemLv[Item::CompanionRushPower]);
        if (soldierTimers[job] < threshold)
            continue;
        Soldier* soldier = Soldier::create(job, floors);
        addChild(soldier, zOrderUI + 10);
        soldiers.push_back(soldier);
        // The timer restarts at zero, and any time past the threshold is dropped.
        soldierTimers[job] = 0;
        // Soldiers start on the save-point floor, unless the lift sends this one to the current
        // top.
        int startFloor = gameData->savePointFloor;
        if (gameData->summonActive[Summon::TopFloorLift] > 0) {
            const int chance = static_cast<int>(topFloorLiftChance(gameData->summonLv[Summon::TopFloorLift],
                                                                   gameData->itemLv[Item::TopFloorLiftPower]));
            // For example, a chance of 30 lifts on the draws 0 to 29.
            if (gameRand() % 100 < chance)
                startFloor = gameData->currTopFloor;
        }
        soldier->moveToFloor(startFloor);
    }
}

void Tower::unlockNextFloor()
{
    const int top = gameData->currTopFloor;
    // Nothing unlocks while the top floor is out of range or any of its monsters is still alive.
    if (top < 1 || top > floorCount || floors[top - 1]->monstersAlive > 0)
        return;
    // The top floor already is the last floor, so clearing its monsters clears the tower.
    if (top >= floorCount) {
        // The boss of the last floor has been finished.
        gameData->towerCleared = true;
        return;
    }
    const int next = top + 1;
    floors[next - 1]->uncover();
    gameData->currTopFloor = next;
    // The new top floor is saved at once.
    gameData->saveCurrTopFloor();
    // The record floor is raised only on a tower at or past the recorded top tower, and only when
    // it is beaten.
    if (gameData->currTower >= gameData->allRdTopTower && next > gameData->allRdTopTowerFloor) {
        gameData->allRdTopTowerFloor = next;
        gameData->saveAllRdTopTowerFloor();
    }
    if (!isTreasureFloor(next))
        return;
    // Always on the first climb; a replay of a cleared tower finds one one time in ten.
    if (gameData->currTower == gameData->topTower)
        floors[next - 1]->placeTreasure();
    else if (gameData->currTower < gameData->topTower && gameRand() % 100 <= 9)
        floors[next - 1]->placeTreasure();
}

bool Tower::isTreasureFloor(int floorNumber) const
{
    // Tower 0 has boxes on floors 25 and 45; the other towers have one on every 30th floor, such
    // as 30 and 60.
    if (gameData->currTower == 0)
        return floorNumber == 25 || floorNumber == 45;
    return floorNumber % 30 == 0;
}

void Tower::cullFloors(float dt)
{
    // Without a scroll view the offset is 0, and floors are tested at their own y.
    const float offsetY = scrollView ? scrollView->getContentOffset().y : 0;
    for (Floor* floor : floors) {
        floor->update(dt);
        const float shownY = offsetY + floor->getPositionY();
        // A floor is shown while its screen y lies above −187 and below the screen top. For
        // example, an offset of −1000 puts a floor at 775 at −225, so it is hidden.
        floor->setVisible(shownY > -floorSpacing && shownY < screenTopRight.y);
    }
}

void Tower::sendAwaySoldiersBeyondDownedBoss()
{
    const Floor* last = floors[floorCount - 1];
    // Nothing is sent away unless the boss is down.
    if (last->monsters.empty() || !last->monsters.front()->isDown)
        return;
    int waiting = 0;
    for (Army* soldier : soldiers) {
        // Soldiers on the last floor with a non-zero scale are counted in spawn order, and the
        // 51st and later leave. The increment runs only for soldiers that pass the first two
        // tests.
        if (soldier->floor == floorCount && soldier->getScale() != 0 && ++waiting > soldiersAtDownedBoss)
            soldier->leaveTower();
    }
}

void Tower::removeFinishedUnits(std::vector<Army*>& units)
{
    // From the back, so the indexes still to visit stay valid.
    for (size_t k = units.size(); k-- > 0;) {
        Army* unit = units[k];
        // Units follow the visibility of their 1-based floor; after the clear their visibility is
        // left as it is.
        if (!gameData->towerCleared)
            unit->setVisible(floors[unit->floor - 1]->isVisible());
        if (unit->getScale() == 0) {
            // The vector holds no reference, so after the erase the layer, as the unit's parent,
            // still holds the unit until the next call removes it.
            units.erase(units.begin() + static_cast<long>(k));
            unit->removeFromParentAndCleanup(true);
        }
    }
}
