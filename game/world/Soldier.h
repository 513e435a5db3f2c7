#pragma once

#include "game/world/Army.h"

/** A companion of one of the nine jobs; joins on its job's timer. */
class Soldier : public Army
{
public:
    static Soldier* create(int job, std::vector<Floor*> floors);

    void initSpeed() override;
    void initAttack() override;
    void initHP() override;
    void initRange() override;
    void initAttackInterval() override;

    GameData* unitData = nullptr;

private:
    bool init(int job, std::vector<Floor*> floors);
};
