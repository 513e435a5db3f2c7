/*
 * Builds one floor of the tower as a layer. It holds the room picture, in the boss variant on the
 * tower's last floor, and a black cover until uncover hides it. It also holds a three-digit floor
 * number, a monster on floors at or above the save point and a treasure on the recorded treasure
 * floor. update passes the floor's visibility and dt to its monsters and records whether the
 * monster is alive. getEntrancePosition gives the point where units enter.
 */
#include "game/world/Floor.h"

#include "game/app/AppDelegate.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Monster.h"
#include "game/world/Treasure.h"

USING_NS_CC;

Floor* Floor::create(int floor)
{
    auto* created = new (std::nothrow) Floor();
    // Layer::init must succeed; the floor's own init result is not checked.
    if (created && created->Layer::init()) {
        created->init(floor);
        created->autorelease();
        return created;
    }
    delete created;
    return nullptr;
}

Floor::~Floor() = default;

bool Floor::init(int floor)
{
    gameData = AppDelegate::getInstance()->gameData;
    floorNumber = floor;
    const int tower = gameData->currTower;
    // The boss room is the floor whose number equals the tower's floor count in towerFloors.
    const bool bossRoom = floor == towerFloors[tower];

    auto* room =
        Sprite::create(StringUtils::format(bossRoom ? "Game/bg_room_%02d_boss.png" : "Game/bg_room_%02d.png", tower));
    room->setAnchorPoint(Vec2(0.5f, 0));
    room->setPosition(Vec2(280, 0));
    addChild(room, zOrderBackground);

    blackCover = Sprite::create(bossRoom ? "Game/bg_room_black_top.png" : "Game/bg_room_black.png");
    blackCover->setAnchorPoint(Vec2(0.5f, 1));
    // Anchored at its top and placed at the room's top edge, so the cover hangs down over the
    // room.
    blackCover->setPosition(room->getPosition() + Vec2(0, room->getContentSize().height));
    addChild(blackCover, zOrderUI);

    // The room's area is what taps and the summon test use.
    setContentSize(room->getContentSize());
    addFloorNumber(room->getPosition());

    if (floor >= gameData->savePointFloor)
        spawnMonsters(tower);
    if (floor == gameData->treasureFloor)
        placeTreasure();
    return true;
}

void Floor::addFloorNumber(const Vec2& roomPosition)
{
    // Floor 7 gives "007". A floor above 999 has four digits, and only the first three are shown,
    // so 1000 reads "100".
    const std::string digits = StringUtils::format("%03d", floorNumber);
    // One label per digit, each a little higher than the one before.
    for (int i = 0; i < 3; ++i) {
        auto* digit = LabelAtlas::create("000", "Game/number_tower_f.png", 14, 24, '0');
        digit->getTexture()->setAliasTexParameters();
        digit->setAnchorPoint(Vec2(1, 0));
        // Each digit sits 12 points right and 5 points up from the one before: x -252, -240, -228
        // and y 141, 146, 151 from the room.
        digit->setPosition(roomPosition + Vec2(12 * i - 252, 5 * i + 141));
        addChild(digit, zOrderObject);
        digit->setString(digits.substr(i, 1));
    }
}

void Floor::spawnMonsters(int tower)
{
    // Each such floor has exactly one monster, alive at the start.
    monsterCount = 1;
    monstersAlive = 1;
    for (int i = 0; i < monsterCount; ++i) {
        Monster* monster = Monster::create(floorNumber, tower);
        monster->setPosition(Vec2(300 + 70 * i, 30));
        addChild(monster, zOrderObject);
        monsters.push_back(monster);
    }
}

void Floor::placeTreasure()
{
    hasTreasure = true;
    treasure = Treasure::create();
    treasure->setPosition(Vec2(110, 30));
    addChild(treasure, zOrderBackground + 10);
    // Writes the floor's number back as the treasure floor and saves it.
    gameData->treasureFloor = floorNumber;
    gameData->saveTreasureFloor();
}

void Floor::update(float dt)
{
    for (Monster* monster : monsters) {
        monster->updateStatus(isVisible(), dt);
        // Each pass overwrites the count, so it reflects the last monster in the list: 1 while it
        // lives, 0 once it is dead.
        monstersAlive = monster->isDead ? 0 : 1;
    }
}

Vec2 Floor::getEntrancePosition() const
{
    // Units enter 490 points right of the layer's origin and 35 points up.
    return getPosition() + Vec2(490, 35);
}

void Floor::uncover()
{
    covered = false;
    blackCover->setVisible(false);
}
