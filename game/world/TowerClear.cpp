/*
 * Plays the tower-clear show as four animations: sprite2p flies up and fades, the clear cassette
 * drops in, the flags rise and the sky sinks. Each method only starts actions and returns at once.
 */
#include "game/world/Tower.h"

#include "game/support/AudioManager.h"
#include "game/support/ScreenMetrics.h"

USING_NS_CC;

void Tower::send2pAway()
{
    AudioManager::stopAllSounds();
    AudioManager::playBGM("sounds/SC-6240.mp3");
    // These three actions run together: the loop, a 0.5 s rise of 200, and a 0.5 s fade after 1.5
    // s, so the sprite is gone 2 s after the call.
    sprite2p->runAction(RepeatForever::create(Animate::create(animation2p)));
    sprite2p->runAction(MoveBy::create(0.5f, Vec2(0, 200)));
    sprite2p->runAction(Sequence::create(DelayTime::create(1.5f), FadeOut::create(0.5f), nullptr));
}

void Tower::dropClearCassette()
{
    AudioManager::playEff("sounds/S282-15.mp3");
    // The instant move lifts the hidden cassette 600 up, Show reveals it, and it falls back in 0.3
    // s and bounces 10, ending where it began.
    clearCassette->runAction(Sequence::create(MoveBy::create(0, Vec2(0, 600)), Show::create(),
                                              MoveBy::create(0.3f, Vec2(0, -600)), MoveBy::create(0.05f, Vec2(0, 10)),
                                              MoveBy::create(0.05f, Vec2(0, -10)), nullptr));
}

void Tower::raiseClearFlags()
{
    // The flags exist only on tall screens.
    for (Sprite* flag : clearFlags) {
        if (!flag)
            continue;
        flag->runAction(Sequence::create(MoveBy::create(0.6f, Vec2(0, 225)), MoveBy::create(0.1f, Vec2(0, -10)),
                                         MoveBy::create(0.1f, Vec2(0, 10)), nullptr));
    }
}

void Tower::lowerBackground()
{
    // The sky sinks 300 on tall screens and 350 otherwise, over one second.
    sky->runAction(MoveBy::create(1, Vec2(0, isTallScreen() ? -300 : -350)));
}
