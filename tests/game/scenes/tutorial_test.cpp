// The first-play tutorial, from a fresh store to the close button.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "game/support/DataManager.h"
#include "game/world/Tower.h"

USING_NS_CC;

namespace {

// Fixture for the tutorial run: step() and waitFor() read and poll the tutorial state while the
// frames are driven by SceneTest.
class Tutorial : public SceneTest
{
protected:
    // The tutorial's current step is the game data's tuIndex. It is -1 before the tutorial starts
    // and 10 once the close button has been tapped.
    int step() { return data().tuIndex; }
    /** Frames until the condition holds; false when the limit passes first. */
    bool waitFor(const std::function<bool()>& condition, double limitSeconds)
    {
        // Converts seconds to whole frames, truncating. For example, if frameStep() is 1/60, a 300
        // s limit gives 18000 frames.
        const int limit = static_cast<int>(limitSeconds / frameStep());
        for (int frame = 0; frame < limit; ++frame) {
            if (condition())
                return true;
            frames(1);
        }
        // Checks once more after the last frame, so a condition that first holds on the final
        // advanced frame still counts as met.
        return condition();
    }
};

TEST_F(Tutorial, FreshGameLeadsFromTheFirstFloorToTheLevelUpAndSwitchesInputOn)
{
    enter();
    EXPECT_EQ(step(), 0);
    EXPECT_FALSE(scene->tutorialCaption->isVisible());
    // The first caption stays hidden until 0.75 s after entering.
    seconds(0.75);
    EXPECT_TRUE(scene->tutorialCaption->isVisible());
    EXPECT_EQ(scene->tutorialCaption->getString(), "首先点击一下1层");

    tap(floorPoint(1));
    EXPECT_TRUE(scene->tower->heroes.empty()) << "taps do nothing before 4 s";
    seconds(3.5);
    ASSERT_EQ(step(), 1);
    // A tap 187 points above the first floor must not advance the step or summon a hero.
    tap(floorPoint(1) + Vec2(0, 187));
    EXPECT_EQ(step(), 1) << "only the first floor counts";
    EXPECT_TRUE(scene->tower->heroes.empty());
    tap(floorPoint(1));
    EXPECT_EQ(step(), 2);
    EXPECT_FALSE(scene->tower->heroes.empty());
    // After the first real tap, input stays off while the hero climbs.
    EXPECT_FALSE(scene->touchListener->isEnabled());

    // Coins equal to the level-up cost advance the step on the next frame. The step is also saved:
    // the -5 default would show if the key were missing.
    data().currCoin = data().heroLvUpCost;
    frames(1);
    EXPECT_EQ(step(), 3);
    EXPECT_EQ(DataManager::loadData("TU_INDEX_KEY", -5), 3);
    // Step 4 only comes once every hero has left the tower, so this allows up to 300 s of frames.
    ASSERT_TRUE(waitFor([&] { return step() == 4; }, 300)) << "step 4 waits until no hero is left";
    EXPECT_TRUE(scene->tower->heroes.empty());
    seconds(0.75);
    EXPECT_EQ(scene->tutorialCaption->getString(), "提升勇者的等级吧。");

    EXPECT_FALSE(scene->partyButtonMenu->isEnabled());
    seconds(3.5);
    ASSERT_EQ(step(), 5);
    tap(worldOf(scene->partyButton));
    EXPECT_EQ(step(), 6);
    EXPECT_TRUE(scene->partyPanel->isVisible());
    seconds(1);
    EXPECT_EQ(step(), 7);
    EXPECT_TRUE(scene->touchListener->isEnabled());

    // Reaching hero level 2 finishes the tutorial and stores that it is finished.
    data().heroLv = 2;
    frames(1);
    EXPECT_EQ(step(), 8);
    EXPECT_TRUE(data().tuFinished);
    EXPECT_TRUE(DataManager::loadData("TU_FINISHED_KEY", false));
    EXPECT_FALSE(scene->closeButtonMenu->isEnabled());
    seconds(0.5);
    EXPECT_EQ(step(), 9);
    ASSERT_TRUE(scene->closeButton->isVisible());
    tap(worldOf(scene->closeButton));
    EXPECT_EQ(step(), 10);
    EXPECT_FALSE(scene->tutorialHand->isVisible());
    EXPECT_TRUE(scene->touchListener->isEnabled());
    EXPECT_TRUE(scene->headerMenu->isEnabled());
    seconds(0.5);
    EXPECT_FALSE(scene->partyPanel->isVisible());
    EXPECT_TRUE(scene->towerScrollView->isTouchEnabled());
}

// A saved step 3 resumes at step 4 on entering. The level-up lesson's caption then appears after
// the same 0.75 s delay.
TEST_F(Tutorial, RestartAfterTheSavedStepResumesAtTheLevelUpLesson)
{
    DataManager::saveData("TU_INDEX_KEY", 3);
    data().load();
    enter();
    EXPECT_EQ(step(), 4);
    seconds(0.75);
    EXPECT_EQ(scene->tutorialCaption->getString(), "提升勇者的等级吧。");
}

}  // namespace
