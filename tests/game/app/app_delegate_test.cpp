// The game application's life cycle: the first scene, and the steps of the
// moves to the background and back, in their order.
#include "tests/support/AppFixture.h"
#include <algorithm>

#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/AudioManager.h"
#include "game/support/DataManager.h"
#include "game/support/Random.h"
#include "platform/ads/AdvertisementManager.h"
#include "tests/support/RowName.h"

#include "engine/SimpleAudioEngine.h"
#include "engine/base/UserDefault.h"
#include "engine/cocos2d.h"

#include <gtest/gtest.h>

namespace {

using Calls = std::vector<std::string>;

struct FirstSceneCase {
    const char* name;
    bool opFinished;
    int currTower;
    const char* scene;
};

class FirstSceneAtLaunch : public zgtest::AppFixture, public ::testing::WithParamInterface<FirstSceneCase>
{};

TEST_P(FirstSceneAtLaunch, FollowsTheSavedProgress)
{
    if (GetParam().opFinished)
        DataManager::saveData(OP_FINISHED_KEY, true);
    if (GetParam().currTower != 0)
        DataManager::saveData(CURR_TOWER_KEY, GetParam().currTower);

    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();

    cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->getName(), GetParam().scene);
    // The platform hears of the foreground before the scene runs.
    const auto& calls = bridge.calls;
    const auto foreground = std::find(calls.begin(), calls.end(), "onEnterForeground()");
    ASSERT_NE(foreground, calls.end());
    // Anything the scene's entry asks of the platform comes after it.
    EXPECT_EQ(std::find(calls.begin(), foreground, "hideWebViewIcon()"), foreground);
}

INSTANTIATE_TEST_SUITE_P(Saves, FirstSceneAtLaunch,
                         ::testing::Values(FirstSceneCase{"first_launch", false, 0, "OpeningScene"},
                                           FirstSceneCase{"opening_unseen_tower_cleared", false, -1, "OpeningScene"},
                                           FirstSceneCase{"opening_seen_default_tower", true, 0, "GameScene"},
                                           FirstSceneCase{"climbing_tower_three", true, 3, "GameScene"},
                                           FirstSceneCase{"tower_cleared_none_chosen", true, -1, "SelectScene"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Writes down, in one list, what reaches the sound engine and the bridge,
// with what could be seen of the game at that moment.
class LifeCycleOrder : public zgtest::AppFixture
{
protected:
    LifeCycleOrder()
    {
        game().init();
        bridge.calls.clear();
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(
            [this](const std::string& call) { note("audio " + call); });
        bridge.onCall = [this](const std::string& name) { note("bridge " + name); };
    }
    ~LifeCycleOrder() override
    {
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(nullptr);
        bridge.onCall = nullptr;
    }

    void note(const std::string& what)
    {
        const bool stopped = cocos2d::Director::getInstance()->isAnimationStopped();
        const std::string saved = DataManager::loadData(LAST_SAVE_TIME_KEY, "");
        log.push_back(what + (stopped ? " | stopped" : " | running") + " | saved at " + saved + " | tower " +
                      std::to_string(game().currTower) + " | offline " + game().offlineCoin.toString());
    }

    std::vector<std::string> log;
};

// Saved before the reminders are cancelled and scheduled: those hand work to
// programs outside the game, and nothing earned waits on them.
TEST_F(LifeCycleOrder, BackgroundStopsPausesSavesThenCancelsAndSchedules)
{
    DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, "1");
    cocos2d::WallClock::setFixedTime(kStartTime + 59 * 60 + 30);  // 20:59:30 in Japan
    ScopedRandomSource draws([] { return 1; });

    app->applicationDidEnterBackground();

    const std::string now = std::to_string(kStartTime + 59 * 60 + 30);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "audio pauseAllEffects | stopped | saved at 1 | tower 0 | offline 0",
                       "audio pauseBackgroundMusic | stopped | saved at 1 | tower 0 | offline 0",
                       "bridge onEnterBackground | stopped | saved at 1 | tower 0 | offline 0",
                       "bridge cancelNonAbsoluteNotifications | stopped | saved at " + now + " | tower 0 | offline 0",
                       "bridge scheduleLocalNotification | stopped | saved at " + now + " | tower 0 | offline 0",
                   }));
    EXPECT_EQ(bridge.calls.back(),
              "scheduleLocalNotification(\"勇者「快点改名吧。」\", \"DAILY_2100\", 1, 0, true, 1440)");
}

TEST_F(LifeCycleOrder, ForegroundStartsResumesReloadsPaysThenShowsTheInterstitial)
{
    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_FINISHED_KEY, true);
    DataManager::saveData(CURR_TOWER_KEY, 2);
    app->applicationDidEnterBackground();
    cocos2d::WallClock::setFixedTime(kStartTime + 7200);
    game().currTower = 4;  // differs from the store until the reload
    game().advertisementManager->setInterstitialEnabled(true);
    log.clear();

    app->applicationWillEnterForeground();

    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[0],
              "audio resumeAllEffects | running | saved at " + std::to_string(kStartTime) + " | tower 4 | offline 0");
    EXPECT_EQ(log[1], "audio resumeBackgroundMusic | running | saved at " + std::to_string(kStartTime) +
                          " | tower 4 | offline 0");
    EXPECT_EQ(log[2],
              "bridge onEnterForeground | running | saved at " + std::to_string(kStartTime) + " | tower 4 | offline 0");
    // Reloaded (tower 2 from the store) and paid for two hours away before the interstitial.
    EXPECT_EQ(log[3].rfind("bridge showInterstitialAd | running | saved at " + std::to_string(kStartTime + 7200) +
                               " | tower 2 | offline ",
                           0),
              0u)
        << log[3];
    EXPECT_TRUE(game().offlineCoin > 0L);
}

struct ForegroundOfflineCase {
    const char* name;
    bool opFinished;
    bool tuFinished;
    bool moviePlaying;
    bool pays;
};

class ForegroundOfflineEarnings : public LifeCycleOrder, public ::testing::WithParamInterface<ForegroundOfflineCase>
{};

TEST_P(ForegroundOfflineEarnings, NeedOpeningAndTutorialDoneAndNoVideoPending)
{
    DataManager::saveData(OP_FINISHED_KEY, GetParam().opFinished);
    DataManager::saveData(TU_FINISHED_KEY, GetParam().tuFinished);
    app->applicationDidEnterBackground();
    cocos2d::WallClock::setFixedTime(kStartTime + 7200);
    game().moviePlaying = GetParam().moviePlaying;
    game().advertisementManager->setInterstitialEnabled(true);

    app->applicationWillEnterForeground();

    EXPECT_EQ(game().offlineCoin > 0L, GetParam().pays);
    // Reloaded and recomputed all the same; the interstitial waits only for the video.
    EXPECT_EQ(game().opFinished, GetParam().opFinished);
    EXPECT_EQ(bridge.calls.back() == "showInterstitialAd()", !GetParam().moviePlaying);
}

INSTANTIATE_TEST_SUITE_P(Flags, ForegroundOfflineEarnings,
                         ::testing::Values(ForegroundOfflineCase{"nothingDone", false, false, false, false},
                                           ForegroundOfflineCase{"openingOnly", true, false, false, false},
                                           ForegroundOfflineCase{"tutorialOnly", false, true, false, false},
                                           ForegroundOfflineCase{"bothDone", true, true, false, true},
                                           ForegroundOfflineCase{"bothDoneVideoPending", true, true, true, false}),
                         zgtest::RowName());

using LaunchSound = zgtest::AppFixture;

// Only a rewarded video turns the sound off, and none plays at launch: one cut
// short by a kill or a crash must not leave every later launch silent.
TEST_F(LaunchSound, ASettingLeftOffByAVideoComesBackOn)
{
    DataManager::saveData(OP_FINISHED_KEY, true);
    AudioManager::saveSoundSettings(false);
    std::vector<std::string> audio;
    CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(
        [&audio](const std::string& call) { audio.push_back(call); });

    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
    CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(nullptr);

    EXPECT_TRUE(cocos2d::UserDefault::getInstance()->getBoolForKey("KEY_SOUND", false));
    EXPECT_NE(std::find(audio.begin(), audio.end(), "playBackgroundMusic sounds/378-14.mp3 loop"), audio.end())
        << "the play scene's music";
}

}  // namespace
