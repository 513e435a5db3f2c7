#include "app/FirstScene.h"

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
        return PlaceholderScene::createScene("OpeningScene");
    case FirstScene::TowerSelection:
        return PlaceholderScene::createScene("SelectScene");
    case FirstScene::Play:
        break;
    }
    return PlaceholderScene::createScene("GameScene");
}
