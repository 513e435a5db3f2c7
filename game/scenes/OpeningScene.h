#pragma once

#include "engine/cocos2d.h"

class CustomLabel;
class GameData;

/**
 * The story that opens the game, played once before the first tower: the hero
 * walks in and talks, jumps out of his game world and lands on the tower map,
 * the narration rises in a window, and he walks into the first tower. A tap
 * skips to the next talk or narration line. Only the very end marks the
 * opening as seen, so one left half-way plays again from the start.
 */
class OpeningScene : public cocos2d::Layer
{
public:
    static cocos2d::Scene* createScene();
    static OpeningScene* create();

    ~OpeningScene() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool init() override;
    bool onTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);

    // The steps of the story, each run at the end of the one before.
    void onHeroArrived();
    void showNextTalk();
    void startJump();
    void jumpOut();
    void onLanded();
    void showNarrationPanel();
    void showNextNarration();
    void walkDown();
    void walkLeft();
    void walkIn();
    void finishOpening();

    GameData* gameData = nullptr;
    cocos2d::EventListenerTouchOneByOne* touchListener = nullptr;
    int talkIndex = 0;
    bool talkDone = false;
    int narrationIndex = 0;
    bool narrationDone = false;
    cocos2d::Sprite* firstBackground = nullptr;
    cocos2d::Sprite* secondBackground = nullptr;
    cocos2d::Sprite* whiteFlash = nullptr;
    cocos2d::Node* towerMap = nullptr;
    cocos2d::Sprite* hero = nullptr;
    cocos2d::Sprite* bubble = nullptr;
    CustomLabel* bubbleLabel = nullptr;
    cocos2d::Animation* walkFrontAnimation = nullptr;
    cocos2d::Animation* walkBackAnimation = nullptr;
    cocos2d::Animation* walkLeftAnimation = nullptr;
    cocos2d::Sequence* shakeAction = nullptr;
    CustomLabel* captionLabel = nullptr;
    cocos2d::Sprite* godTalkWindow = nullptr;
    CustomLabel* narrationLabel = nullptr;

private:
    OpeningScene() = default;
    void createStage();
    void createHero();
    void createTalk();
    void createTowerMap();
    /** Runs the step after the given seconds; a tap cancels these waits. */
    void waitThen(float seconds, void (OpeningScene::*step)());
    /** The hero loops the animation from now on, in place of whatever he did. */
    void heroPlays(cocos2d::Animation* animation);
};
