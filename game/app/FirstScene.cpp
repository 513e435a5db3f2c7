/*
 * Chooses the first scene from two saved values and builds it; the path after the opening reuses
 * the same choice with the opening counted as seen.
 */
#include "game/app/FirstScene.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/OpeningScene.h"
#include "game/scenes/SelectScene.h"

FirstScene chooseFirstScene(bool opFinished, int currTower)
{
    if (!opFinished)
        return FirstScene::Opening;
    if (currTower == -1)
        return FirstScene::TowerSelection;
    return FirstScene::Play;
}

cocos2d::Scene* createFirstScene(FirstScene which)
{
    switch (which) {
    case FirstScene::Opening: return OpeningScene::createScene();
    case FirstScene::TowerSelection: return SelectScene::createScene();
    // Play leaves the switch, so it, and any value outside the three enumerators, gets the play
    // scene below.
    case FirstScene::Play: break;
    }
    return GameScene::createScene();
}

cocos2d::Scene* createSceneAfterOpening(int currTower)
{
    return createFirstScene(chooseFirstScene(true, currTower));
}
