#pragma once

#include "engine/cocos2d.h"

#include <vector>

class GameData;
class Monster;
class Treasure;

/**
 * One room of the tower: its background, a black cover while locked, its number in
 * three digits, its monster and, on some floors, a treasure box. Floors stand 187
 * points apart; units enter at the right and walk left.
 */
class Floor : public cocos2d::Layer
{
public:
    static Floor* create(int floor);
    ~Floor() override;

    /** Updates the monsters with this floor's visibility and notes whether one still lives. */
    void update(float dt) override;
    /** Where units step onto this floor, in the tower's coordinates. */
    cocos2d::Vec2 getEntrancePosition() const;
    void uncover();
    bool isCovered() const { return covered; }
    /** Puts a box on this floor and remembers the floor in the save, so a rebuilt tower has it again. */
    void placeTreasure();

    int monstersAlive = 0;
    std::vector<Monster*> monsters;
    bool hasTreasure = false;
    Treasure* treasure = nullptr;
    GameData* gameData = nullptr;
    bool covered = true;
    cocos2d::Sprite* blackCover = nullptr;
    int floorNumber = 0;
    int monsterCount = 0;

private:
    bool init(int floor);
    void addFloorNumber(const cocos2d::Vec2& roomPosition);
    void spawnMonsters(int tower);
};
