// The player is told over the running play scene when progress cannot be
// saved, and the alert goes once the game's own saves reach the store again.
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/SaveProblemAlert.h"
#include "tests/support/AppFixture.h"
#include "tests/support/FaultVfs.h"

#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using cocos2d::UserDefault;

class SaveProblemAlert : public zgtest::AppFixture
{
protected:
    SaveProblemAlert()
    {
        // Past the opening and the tutorial: the play scene, with its autosave every five seconds.
        DataManager::saveData(OP_FINISHED_KEY, true);
        DataManager::saveData(TU_FINISHED_KEY, true);
        DataManager::saveData(TU_INDEX_KEY, 10);
        // Opened again, over the disk that can fill.
        UserDefault::destroyInstance();
        installSaveProblemAlert();
    }
    ~SaveProblemAlert() override
    {
        // Closed while its disk is still there.
        UserDefault::destroyInstance();
        UserDefault::setProblemListener(nullptr);
        UserDefault::setSavedAgainListener(nullptr);
    }

    static bool alertUp() { return OverlayLayer::getInstance()->isShowingAlert(); }

    bool playUntil(const std::function<bool()>& condition, double limitSeconds)
    {
        for (double played = 0; played < limitSeconds; played += engine.dt()) {
            if (condition())
                return true;
            engine.step();
        }
        return condition();
    }

    FaultVfs disk;
};

TEST_F(SaveProblemAlert, GoesOnceTheAutosaveReachesTheStoreAgainAndComesBackWithTheNextProblem)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    ASSERT_FALSE(alertUp());

    disk.setDiskFull(true);
    EXPECT_TRUE(playUntil(alertUp, 6)) << "the autosave failed unseen";
    disk.setDiskFull(false);
    EXPECT_TRUE(playUntil([] { return !alertUp(); }, 6)) << "the alert outlived the problem";

    disk.setDiskFull(true);
    EXPECT_TRUE(playUntil(alertUp, 6)) << "a second problem went untold";
    disk.setDiskFull(false);
}

// Saving works again while another alert is up: that one is the player's to answer.
TEST_F(SaveProblemAlert, LeavesAnotherAlertUp)
{
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    disk.setDiskFull(true);
    ASSERT_TRUE(playUntil(alertUp, 6));
    OverlayLayer::getInstance()->showAlert("Rate the game", "", {"Later"}, nullptr);
    disk.setDiskFull(false);
    playUntil([] { return false; }, 6);
    EXPECT_TRUE(alertUp());
}

}  // namespace
