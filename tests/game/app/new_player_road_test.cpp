// A new player's road from a fresh store: the opening first, then the first
// tower's play scene, and the game paying for the time away once the opening
// and the tutorial are done (only the opening marks the intro as seen, so a
// game that skipped it never paid).
#include "tests/support/AppFixture.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/OpeningScene.h"
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "engine/cocos2d.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class NewPlayer : public zgtest::AppFixture
{
protected:
    static cocos2d::Scene* running() { return cocos2d::Director::getInstance()->getRunningScene(); }
    template <typename Layer>
    static Layer* runningLayer()
    {
        return dynamic_cast<Layer*>(running()->getChildren().front());
    }
    bool stepUntil(const std::function<bool()>& condition, double limitSeconds)
    {
        // Drawing plays no part here and is most of a frame's cost.
        for (double waited = 0; waited < limitSeconds; waited += engine.dt()) {
            if (condition())
                return true;
            cocos2d::Director::getInstance()->drawScene(engine.dt(), false);
        }
        return condition();
    }
    /** Taps through the talk and the narration and waits for the scene that follows. */
    void playTheOpening(const std::string& next = "GameScene")
    {
        OpeningScene* opening = runningLayer<OpeningScene>();
        ASSERT_NE(opening, nullptr);
        ASSERT_TRUE(stepUntil([&] { return opening->talkIndex == 1; }, 5));
        while (!opening->talkDone)
            engine.tap(320, 480);
        ASSERT_TRUE(stepUntil([&] { return opening->narrationIndex == 1; }, 10));
        while (!opening->narrationDone)
            engine.tap(320, 480);
        ASSERT_TRUE(stepUntil([&] { return running()->getName() == next; }, 10));
    }
};

TEST_F(NewPlayer, FreshStoreOpensWithTheOpeningThenPlaysTheFirstTower)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    EXPECT_EQ(running()->getName(), "OpeningScene");
    playTheOpening();
    EXPECT_TRUE(DataManager::loadData(OP_FINISHED_KEY, false));
    EXPECT_EQ(game().currTower, 0);
    // The tutorial starts in the first tower.
    stepUntil([] { return false; }, 1);
    EXPECT_FALSE(game().tuFinished);
    EXPECT_EQ(game().tuIndex, 0);
}

TEST_F(NewPlayer, IsPaidForTwoHoursAwayAfterTheOpeningAndTheTutorial)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    playTheOpening();
    GameScene* play = runningLayer<GameScene>();
    ASSERT_NE(play, nullptr);
    // The tutorial's last step, as the tutorial tests play it through.
    game().tuFinished = true;
    game().tuIndex = GameData::lastTutorialStep;
    DataManager::saveData(TU_FINISHED_KEY, true);
    DataManager::saveData(TU_INDEX_KEY, GameData::lastTutorialStep);
    stepUntil([] { return false; }, 1);
    EXPECT_FALSE(play->gainDialog->isVisible());

    app->applicationDidEnterBackground();
    cocos2d::WallClock::setFixedTime(kStartTime + 2 * 3600);
    app->applicationWillEnterForeground();
    engine.step();

    ASSERT_TRUE(game().offlineCoin > 0L);
    EXPECT_TRUE(play->gainDialog->isVisible());
    const HugeNumber before = game().currCoin;
    const HugeNumber paid = game().offlineCoin;
    play->onGainDialogOk(nullptr);
    HugeNumber expected = before;
    expected += paid;
    EXPECT_EQ(game().currCoin.toString(), expected.toString());
    EXPECT_FALSE(play->gainDialog->isVisible());
}

// A store from before the opening existed: tutorial done, the intro never
// marked. It sees the opening once, then lands where it was and is paid as usual.
TEST_F(NewPlayer, OldStoreWithoutTheOpeningSeesItOnceThenPlaysOn)
{
    DataManager::saveData(TU_FINISHED_KEY, true);
    DataManager::saveData(TU_INDEX_KEY, GameData::lastTutorialStep);
    DataManager::saveData(CURR_TOWER_KEY, -1);
    DataManager::saveData(TOP_TOWER_KEY, 2);
    DataManager::saveData(LAST_TOWER_KEY, 1);
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    ASSERT_EQ(running()->getName(), "OpeningScene");
    playTheOpening("SelectScene");
    EXPECT_EQ(DataManager::loadData(TOP_TOWER_KEY, -5), 2);
    EXPECT_EQ(DataManager::loadData(LAST_TOWER_KEY, -5), 1);

    app->applicationDidEnterBackground();
    cocos2d::WallClock::setFixedTime(kStartTime + 2 * 3600);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(game().offlineCoin > 0L);
}

}  // namespace
