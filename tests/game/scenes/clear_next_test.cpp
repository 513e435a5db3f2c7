// The clear screen's next button: it saves the clear once, even for two
// clicks queued in one frame, and leads to the map (after the last tower,
// through the ending) with the tower cleared and the next one open.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/ClearNode.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/SelectScene.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"

USING_NS_CC;

namespace {

class ClearNext : public SceneTest
{
protected:
    /** The play scene of a tower, its clear screen on it with the next button out. */
    void clearScreenOf(int tower, int towersCleared)
    {
        skipTutorial();
        data().currTower = tower;
        data().topTower = towersCleared;
        enter();
        clear = ClearNode::create(scene->tower, scene->towerScrollView, screenTopRight.y - 100);
        scene->addChild(clear, zOrderUI + 1000);
        clear->nextButton->setVisible(true);
    }
    static std::string runningSceneName() { return Director::getInstance()->getRunningScene()->getName(); }
    SelectScene* runningMap() const
    {
        return static_cast<SelectScene*>(Director::getInstance()->getRunningScene()->getChildren().front());
    }

    ClearNode* clear = nullptr;
};

TEST_F(ClearNext, TwoClicksInOneFrameSaveTheClearOnce)
{
    clearScreenOf(1, 1);
    DataManager::saveData(TOTAL_CLEAR_TOWER_KEY, 3);
    data().totalClearTower = 3;

    clear->nextButton->activate();
    clear->nextButton->activate();

    EXPECT_EQ(DataManager::loadData(LAST_TOWER_KEY, -5), 1);
    EXPECT_EQ(data().lastTower, 1);
    EXPECT_EQ(DataManager::loadData(TOP_TOWER_KEY, -5), 2);
    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, -5), -1);
    EXPECT_EQ(DataManager::loadData(TOTAL_CLEAR_TOWER_KEY, -5), 4);
}

TEST_F(ClearNext, LeadsToTheMapWithTheTowerClearedAndTheNextOpen)
{
    clearScreenOf(1, 1);
    clear->onNextButton(nullptr);
    seconds(0.5);
    ASSERT_EQ(runningSceneName(), "SelectScene");
    SelectScene* map = runningMap();
    EXPECT_EQ(map->hero->getPosition(), map->towerButtons[1]->getPosition() + Vec2(-20, 30));
    map->onTowerSelected(nullptr, 3);
    EXPECT_EQ(data().currTower, -1) << "tower 3 is still locked";
    map->onTowerSelected(nullptr, 2);
    EXPECT_EQ(data().currTower, 2);
    seconds(8);
    EXPECT_EQ(runningSceneName(), "GameScene");
}

TEST_F(ClearNext, LastTowerPlaysTheEndingThenReturnsToTheMap)
{
    clearScreenOf(4, 4);
    clear->onNextButton(nullptr);
    EXPECT_EQ(DataManager::loadData(TOP_TOWER_KEY, -5), 5);
    EXPECT_EQ(runningSceneName(), "GameScene");
    seconds(1.6);
    ASSERT_TRUE(clear->finalMode);
    for (int tap = 0; tap < 4; ++tap)
        clear->onTap(nullptr);
    seconds(1.2);
    EXPECT_EQ(runningSceneName(), "SelectScene");
    EXPECT_EQ(runningMap()->hero->getPosition(), runningMap()->towerButtons[4]->getPosition() + Vec2(-20, 30));
}

}  // namespace
