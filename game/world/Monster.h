#pragma once

#include "engine/cocos2d.h"
#include "game/support/HugeNumber.h"

class GameData;

/**
 * The guard of one floor: the boss on the last floor, a rare coin monster that pays
 * three times, or a regular monster. It regenerates while wounded, dies with a
 * darkening fade and comes back 3 s later (the boss never does; it lies down at
 * 1 hit point until the player finishes it with a tap).
 */
class Monster : public cocos2d::Node
{
public:
    static Monster* create(int floor, int towerIndex);
    /** Starts loading every picture a monster of the tower can show, before any is needed. */
    static void preparePictures(int towerIndex);
    ~Monster() override;

    /** Called by its floor once per frame with the floor's visibility. */
    void updateStatus(bool gaugeVisible, float dt);
    void takeDamage(const HugeNumber& damage);
    void die();
    /** One counter-attack, after the summon and item divisors. */
    HugeNumber getAttack() const;
    /** Coins of a kill before the payout factor; three times for a coin monster. */
    HugeNumber getCoinReward() const;

    bool isCoinMonster = false;
    bool isBoss = false;
    bool isDead = false;
    bool isDown = false;
    cocos2d::Sprite* body = nullptr;
    HugeNumber attack;
    int contactOffset = 0;
    GameData* gameData = nullptr;
    bool spritesBuilt = false;
    int spriteIndex = 0;
    int floor = 0;
    HugeNumber maxHp;
    HugeNumber hp;
    HugeNumber coinReward;
    cocos2d::Sprite* reviveEffect = nullptr;
    cocos2d::Animation* reviveAnimation = nullptr;
    cocos2d::Sprite* gaugeFrame = nullptr;
    cocos2d::ProgressTimer* gauge = nullptr;
    cocos2d::TintBy* darken = nullptr;
    float reviveTimer = 0;
    float regenTimer = 0;
    int towerIndex = 0;

    /** Level of a floor: the floors of the earlier towers count, less five each. */
    static int levelOf(int floor, int towerIndex);

private:
    bool init(int floor, int towerIndex);
    void initSprites(int floor);
    void placeGauge();
    void initHP(int level);
    void initAttack(int level);
    void initCoinReward(int level);
    /** Multiplier of the level step i (from level 11 on). */
    float growthFactor(int step) const;
    /** Picture folder of the regular monsters: towers 3 and 4 borrow the first three sets. */
    int pictureFolder() const;
    void revive();
    void playRevive();
    void playDeathSound();
    void onRevived();
};
