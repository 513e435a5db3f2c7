#pragma once

namespace cocos2d {
class Scene;
}

enum class FirstScene { Opening, TowerSelection, Play };

// The opening until it has been seen; the tower selection between a cleared
// tower and the next choice (tower -1); else the play scene.
FirstScene chooseFirstScene(bool opFinished, int currTower);

cocos2d::Scene* createFirstScene(FirstScene which);

// Where the opening leads: the play scene of the chosen tower, or the tower
// selection for a store that stands between a clear and the next choice (one
// saved before the opening existed), since no tower is there to play.
cocos2d::Scene* createSceneAfterOpening(int currTower);
