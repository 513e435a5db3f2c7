#include "app/FirstScene.h"

#include "app/AppDelegate.h"
#include "scenes/GameScene.h"
#include "state/GameData.h"
#include "scenes/PlaceholderScene.h"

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
    case FirstScene::Opening:
        // Until the opening exists a new game starts straight in the play
        // scene, where the opening would lead; opFinished stays unset for it.
        if (AppDelegate::getInstance()->gameData->currTower >= 0)
            return GameScene::createScene();
        return PlaceholderScene::createScene("OpeningScene");
    case FirstScene::TowerSelection:
        return PlaceholderScene::createScene("SelectScene");
    case FirstScene::Play:
        break;
    }
    return GameScene::createScene();
}
