#pragma once

#include "engine/cocos2d.h"
#include "game/support/HugeNumber.h"

#include <string>
#include <vector>

class Floor;
class GameData;

/**
 * A fighter that climbs the tower: enters a floor at its right end, walks left,
 * fights the floor's monster when it meets it and at the left end moves on to the
 * next floor up. Heroes and the soldiers of the nine jobs fill in the stats.
 */
class Army : public cocos2d::Node
{
public:
    ~Army() override;

    /** Starts loading the pictures of every kind of unit, so that no unit's first birth waits on a decode. */
    static void preparePictures();

    /** The walk; called by the tower's battle pass, not scheduled by the engine. */
    void update(float dt) override;
    virtual void initSpeed() {}
    virtual void initAttack() {}
    virtual void initHP() {}
    virtual void initRange() {}
    virtual void initAttackInterval() {}

    /** Places the unit at the entrance of floor n (1 at the bottom). */
    void moveToFloor(int floor);
    void startWalking();

    // One attack: the hit lands half-way through the attack time, as a call on the tower.
    void startAttack();
    void playAttack();
    float getAttackTime() const;
    HugeNumber getDamage() const;
    void takeDamage(const HugeNumber& damage, bool ignore);
    void onAttackEnd();
    void playAttackSound();
    /** Hidden at scale 0, so the tower removes the unit at its next unit pass. */
    void leaveTower();

    bool isHero = false;
    bool isSuper = false;
    int job = 0;
    bool isDead = false;
    int floor = 0;
    bool born = false;
    bool walking = false;
    bool fighting = false;
    HugeNumber attack;
    HugeNumber hp;
    float attackRange = 0;
    float speed = 0;
    float attackInterval = 0;
    float attackTimer = 0;
    std::vector<Floor*> route;
    GameData* gameData = nullptr;
    cocos2d::Sprite* body = nullptr;
    cocos2d::Sprite* aura = nullptr;
    cocos2d::Sprite* attackEffect = nullptr;
    cocos2d::Animation* birthAnimation = nullptr;
    cocos2d::Animation* walkAnimation = nullptr;
    cocos2d::Animation* attackAnimation = nullptr;
    cocos2d::Animation* effectAnimation = nullptr;

protected:
    void initArmy();
    void initSprites();
    void initAnimations();
    void playBirth();

private:
    /** The name its character pictures start with: "00", "00super" or the job's two digits. */
    std::string characterName() const;
    /** The attack-effect picture set's two digits: "00" for heroes, the job's number + 1 for soldiers. */
    std::string effectName() const;
    int effectFrames() const;
    std::string deadPicture() const;
    void playDeath();
};
