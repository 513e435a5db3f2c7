/*
 * Runs one attack and its aftermath. startAttack stops the walk, restarts the attack timer and
 * plays the swing. After one frame's delay, the hit effect shows and runs its frames; at its end,
 * onAttackEnd either plays the death or resumes walking. The sound is scheduled with the same
 * delay on the node itself. getDamage rolls for a critical hit, and takeDamage only marks death,
 * leaving the animation to onAttackEnd.
 */
#include "game/world/Army.h"

#include "game/state/Effects.h"
#include "game/state/GameData.h"
#include "game/state/GameTables.h"
#include "game/support/AudioManager.h"
#include "game/support/Random.h"

USING_NS_CC;

void Army::startAttack()
{
    walking = false;
    attackTimer = attackInterval;
    playAttack();
}

void Army::playAttack()
{
    body->stopAllActions();
    body->runAction(Animate::create(attackAnimation));
    // The effect and the sound follow the first frame of the swing.
    const float swing = attackAnimation->getDelayPerUnit();
    attackEffect->runAction(Sequence::create(DelayTime::create(swing), Show::create(), Animate::create(effectAnimation),
                                             Hide::create(), CallFunc::create(CC_CALLBACK_0(Army::onAttackEnd, this)),
                                             nullptr));
    runAction(Sequence::create(DelayTime::create(swing), CallFunc::create(CC_CALLBACK_0(Army::playAttackSound, this)),
                               nullptr));
}

float Army::getAttackTime() const
{
    // Heroes take 0.5 s; a soldier takes 0.1 s per frame of its effect set, so 7 frames give 0.7
    // s.
    return isHero ? 0.5f : soldierEffectFrames[job] * 0.1f;
}

HugeNumber Army::getDamage() const
{
    // The draw is 0 to 99 and passes when it is under the chance; a chance of 12.5 lets draws 0 to
    // 12 through, 13 in 100.
    if (static_cast<float>(gameRand() % 100) < criticalChance(gameData->magicLv[Magic::CriticalChance]))
        return attack * criticalDamage(gameData->magicLv[Magic::CriticalDamage]);
    return attack;
}

void Army::takeDamage(const HugeNumber& damage, bool ignore)
{
    // An ignored hit changes nothing, not even the hit points.
    if (ignore)
        return;
    hp -= damage;
    // Only flags the death; the fall plays when the running attack's effect ends, in onAttackEnd.
    if (hp <= 0)
        isDead = true;
}

void Army::onAttackEnd()
{
    if (isDead)
        playDeath();
    else
        startWalking();
}

void Army::playDeath()
{
    if (aura)
        aura->setVisible(false);
    // Stops the node's own actions, such as a pending attack sound; the body's fade below runs
    // separately on the body.
    stopAllActions();
    body->setTexture(deadPicture());
    body->runAction(Sequence::create(DelayTime::create(0.2f), FadeOut::create(0.4f), nullptr));
    // The arc is relative to the unit's position: it ends 70 points to the right, with both
    // control points 30 points up.
    ccBezierConfig arc;
    arc.endPosition = Vec2(70, 0);
    arc.controlPoint_1 = Vec2(30, 30);
    arc.controlPoint_2 = Vec2(40, 30);
    // Scale 0 at the end tells the tower to remove the unit.
    runAction(Sequence::create(BezierBy::create(0.5f, arc), ScaleTo::create(0, 0), nullptr));
    if (isHero)
        AudioManager::playEff("sounds/S321-0710.mp3");
}

void Army::playAttackSound()
{
    // A unit hidden by leaveTower makes no sound.
    if (!isVisible())
        return;
    AudioManager::playEff(isHero ? std::string("sounds/S282-39.mp3") : soldierSounds[job]);
}
