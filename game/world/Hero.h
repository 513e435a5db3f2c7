#pragma once

#include "game/world/Army.h"

/** The player's fighter, summoned by a tap; now and then a super hero with three times the power. */
class Hero : public Army
{
public:
    static Hero* create(std::vector<Floor*> floors);

    void initSpeed() override;
    void initAttack() override;
    void initHP() override;
    void initRange() override;
    void initAttackInterval() override;

    GameData* unitData = nullptr;

private:
    bool init(std::vector<Floor*> floors);
};
