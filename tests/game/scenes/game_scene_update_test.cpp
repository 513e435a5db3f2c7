// The play scene's master input switch, its frame step, the summon buttons
// with their timers, and a summon's activation.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "game/state/GameTables.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Tower.h"
#include "tests/support/RecordingBridge.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

using PlaySceneInput = SceneTest;

/** Every switch the master switch owns, as one list of flags. */
std::vector<bool> inputSwitches(const GameScene* s)
{
    // The nine flags are listed in a fixed order, and every test compares them with a vector of
    // nine, so adding a switch to the master switch means adding it here and changing every count
    // of 9.
    return {s->touchListener->isEnabled(),        s->headerMenu->isEnabled(),
            s->towerScrollView->isTouchEnabled(), s->partyScrollView->isTouchEnabled(),
            s->magicScrollView->isTouchEnabled(), s->partyButtonMenu->isEnabled(),
            s->magicButtonMenu->isEnabled(),      s->statusButtonMenu->isEnabled(),
            s->closeButtonMenu->isEnabled()};
}

// Three rules are checked here: before the entry finishes every switch is off, one frame after
// running the scene they are all on, and setInputEnabled moves all nine together. Enabling twice
// leaves them on rather than toggling.
TEST_F(PlaySceneInput, MasterSwitchTurnsEveryInputTogetherAndOnlyAfterTheEntry)
{
    skipTutorial();
    Scene* root = GameScene::createScene();
    // createScene wraps the play scene in a root Scene, and the cast relies on the GameScene being
    // that root's first child.
    auto* built = static_cast<GameScene*>(root->getChildren().front());
    EXPECT_EQ(inputSwitches(built), std::vector<bool>(9, false)) << "nothing before the entry has finished";

    // The fixture's `scene` is set before the scene runs, so that frames() and the checks below
    // act on this same instance.
    scene = built;
    Director::getInstance()->runWithScene(root);
    frames(1);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, true));
    scene->setInputEnabled(false);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, false));
    scene->setInputEnabled(true);
    scene->setInputEnabled(true);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, true));
}

// Without skipTutorial the tutorial is still pending at the entry: its panel exists and it keeps
// every input switch off.
TEST_F(PlaySceneInput, UnfinishedTutorialKeepsInputOffAtEntry)
{
    enter();
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, false));
    EXPECT_NE(scene->tutorialPanel, nullptr);
}

class PlaySceneFrame : public SceneTest
{
protected:
    // Records the platform bridge calls the scene makes; tests read them with callsNamed or watch
    // them live through onCall.
    zgtest::ScopedRecordingBridge recorder;
};

// The hook takes the cooldown at the frame's first ad placement. If it still equals the value from
// before the frame, the ads were placed before the timers ticked, and the timers did tick later in
// that same frame.
TEST_F(PlaySceneFrame, AdFramesArePlacedBeforeTimersAndTheTowerMove)
{
    skipTutorial();
    data().summonLv[Summon::CompanionRush] = 1;
    data().summonCooldown[Summon::CompanionRush] = 100;
    enter();
    float cooldownAtAdStep = -1;
    recorder.bridge.onCall = [&](const std::string& name) {
        // The -1 sentinel plus this guard keep only the first call's snapshot. It cannot be
        // mistaken for a real value, because the cooldown starts at 100.
        if (name == "setWebViewAdsPosition" && cooldownAtAdStep < 0)
            cooldownAtAdStep = data().summonCooldown[Summon::CompanionRush];
    };
    const float before = data().summonCooldown[Summon::CompanionRush];
    frames(1);
    EXPECT_FLOAT_EQ(cooldownAtAdStep, before) << "the ad frames come before the summon timers";
    EXPECT_LT(data().summonCooldown[Summon::CompanionRush], before);
    const auto positions = recorder.bridge.callsNamed({"setWebViewAdsPosition"});
    ASSERT_GE(positions.size(), 3u);
    EXPECT_EQ(positions[1], "setWebViewAdsPosition(1, 320, 730)") << "the status page over the screen centre";
}

// An active time of 0.01 s is used up by the first frame. That frame must leave the 900 s cooldown
// untouched and recompute heroCap, and the deliberately wrong cap (+7) shows that the recompute
// happened. The cooldown only starts falling on the next frame.
TEST_F(PlaySceneFrame, SummonCooldownWaitsWhileTheSummonRuns)
{
    skipTutorial();
    data().summonLv[Summon::CoinRush] = 1;
    data().summonCooldown[Summon::CoinRush] = 900;
    data().summonActive[Summon::CoinRush] = 0.01f;
    enter();
    // The frame that takes the active time below zero drops the summon's effect.
    const int capRunning = data().heroCap;
    data().heroCap = capRunning + 7;
    frames(1);
    EXPECT_LT(data().summonActive[Summon::CoinRush], 0);
    EXPECT_FLOAT_EQ(data().summonCooldown[Summon::CoinRush], 900) << "the cooldown stood still while the summon ran";
    EXPECT_NE(data().heroCap, capRunning + 7) << "the hero cap was recomputed in that frame";
    frames(1);
    EXPECT_LT(data().summonCooldown[Summon::CoinRush], 900);
}

class SlowFrames : public SceneTest
{
protected:
    // Each frame advances 0.4 s, so whole seconds and leftovers can be counted exactly.
    double frameStep() const override { return 0.4; }
};

// Two frames give 0.8 s, which is less than a second, so nothing is added. The third frame brings
// the total to 1.2 s: each of the three play-time counters gains 1, and 0.2 s stays in
// playTimeFraction.
TEST_F(SlowFrames, PlayTimeGainsWholeSecondsAndKeepsTheRest)
{
    skipTutorial();
    enter();
    // The fraction is cleared so that time left over from the entry frames cannot move the second
    // boundary.
    scene->playTimeFraction = 0;
    const int64_t all = data().allRdTotalPlayTime;
    const int64_t run = data().currRdTotalPlayTime;
    const int64_t here = data().towerTotalPlayTime;
    frames(2);
    EXPECT_EQ(data().allRdTotalPlayTime, all);
    frames(1);
    EXPECT_EQ(data().allRdTotalPlayTime, all + 1);
    EXPECT_EQ(data().currRdTotalPlayTime, run + 1);
    EXPECT_EQ(data().towerTotalPlayTime, here + 1);
    EXPECT_NEAR(scene->playTimeFraction, 0.2f, 1e-5);
}

// The coin is checked through its stored, encrypted save. Just short of five seconds nothing has
// been written; 3/60 s more carries the total past five, and the save holds "777".
TEST_F(PlaySceneFrame, AutosaveComesAfterMoreThanFiveSeconds)
{
    skipTutorial();
    enter();
    data().currCoin = HugeNumber(777L);
    seconds(5 - 2.0 / 60);
    EXPECT_NE(DataManager::loadAndDecrypt("CURR_COIN_KEY"), "777");
    seconds(3.0 / 60);
    EXPECT_EQ(DataManager::loadAndDecrypt("CURR_COIN_KEY"), "777");
}

// With towerReady false, the summon cooldown and the play time stand still for two seconds, while
// ad placement still runs. The calls are cleared first, so only calls made after the flag count.
TEST_F(PlaySceneFrame, NothingButAdsRunsBeforeTheTowerIsBuilt)
{
    skipTutorial();
    data().summonLv[Summon::CompanionRush] = 1;
    data().summonCooldown[Summon::CompanionRush] = 50;
    enter();
    data().towerReady = false;
    const int64_t played = data().allRdTotalPlayTime;
    const float cooldown = data().summonCooldown[Summon::CompanionRush];
    recorder.bridge.calls.clear();
    seconds(2);
    EXPECT_FLOAT_EQ(data().summonCooldown[Summon::CompanionRush], cooldown);
    EXPECT_EQ(data().allRdTotalPlayTime, played);
    EXPECT_FALSE(recorder.bridge.callsNamed({"setWebViewAdsPosition"}).empty());
}

// One frame with towerReset set switches the update off. Clearing the flag afterwards does not
// bring it back, and all nine inputs stay off.
TEST_F(PlaySceneFrame, TowerResetStopsTheFrameAndAllInputForGood)
{
    skipTutorial();
    data().summonLv[Summon::CompanionRush] = 1;
    data().summonCooldown[Summon::CompanionRush] = 50;
    enter();
    data().towerReset = true;
    frames(1);
    const float cooldown = data().summonCooldown[Summon::CompanionRush];
    data().towerReset = false;
    seconds(1);
    EXPECT_FLOAT_EQ(data().summonCooldown[Summon::CompanionRush], cooldown) << "the update stays off";
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, false));
}

// The button is only checked at an autosave, which 5.1 s always includes. A gap of exactly 600 s
// is not enough; moving the last ad one second earlier gives 601 s > 600, and the next autosave
// brings the button out. After 0.6 s its slide-in has ended and it bobs.
TEST_F(PlaySceneFrame, MovieButtonComesOutAtTheAutosaveAfterItsPause)
{
    skipTutorial();
    WallClock::setFixedTime(1800000000);
    enter();
    data().lastMovieAdsTime = static_cast<int64_t>(WallClock::now()) - 600;
    seconds(5.1);
    EXPECT_FALSE(scene->movieButton->isVisible()) << "600 s is not yet more than 600";
    data().lastMovieAdsTime -= 1;
    seconds(5.1);
    EXPECT_TRUE(scene->movieButton->isVisible());
    seconds(0.6);
    EXPECT_TRUE(scene->movieButtonShown) << "bobbing once it has slid in";
}

// One summon state (level 0 is locked, cooldown and active time in seconds) with the header's
// expected visibilities and timer text.
struct TimerCase {
    const char* name;
    int level;
    float cooldown;
    float active;
    bool button, lock, lit;
    const char* timer;  // empty: hidden
};

// Timers round up to the next whole second: 0.3 → 00:01, 599.5 → 600 → 10:00, 61 → 62 → 01:02.
// While running, the active time is shown instead (33.2 → 00:34), even with a 600 s cooldown.
const TimerCase timerCases[] = {
    {"locked", 0, 0, 0, false, true, false, ""},
    {"ready", 1, 0, 0, true, false, false, ""},
    // Counting up to the next second.
    {"cooldownUnderASecond", 1, 0.3f, 0, false, true, false, "00:01"},
    {"cooldownTenMinutes", 1, 599.5f, 0, false, true, false, "10:00"},
    {"cooldownOverAMinute", 1, 61, 0, false, true, false, "01:02"},
    // Running: the active time on the lit picture.
    {"running", 1, 600, 33.2f, false, true, true, "00:34"},
    {"lockedStillShowsItsCooldown", 0, 12, 0, false, true, false, "00:13"},
};

class SummonHeader : public SceneTest, public ::testing::WithParamInterface<TimerCase>
{};

// Slot 2 of the header's summon arrays is the one this test drives through Summon::TopFloorLift.
TEST_P(SummonHeader, ButtonLockLitPictureAndTimer)
{
    const TimerCase& c = GetParam();
    skipTutorial();
    enter();
    data().summonLv[Summon::TopFloorLift] = c.level;
    data().summonCooldown[Summon::TopFloorLift] = c.cooldown;
    data().summonActive[Summon::TopFloorLift] = c.active;
    frames(1);  // the header shows the timers as the frame found them
    EXPECT_EQ(scene->summonButtons[2]->isVisible(), c.button);
    EXPECT_EQ(scene->summonLockSprites[2]->isVisible(), c.lock);
    EXPECT_EQ(scene->summonActiveSprites[2]->isVisible(), c.lit);
    // An empty expected timer means the label must be hidden.
    EXPECT_EQ(scene->summonTimerLabels[2]->isVisible(), *c.timer != '\0');
    if (*c.timer) {
        EXPECT_EQ(scene->summonTimerLabels[2]->getString(), c.timer);
    }
}

INSTANTIATE_TEST_SUITE_P(States, SummonHeader, ::testing::ValuesIn(timerCases), zgtest::RowName());

// Tapping a ready summon turns every input off while the cut-in crosses; the active time is still
// 0. When input returns, the cooldown is 600 × 1/1.5 = 400 s and waits, the active time is 34 s
// less about one frame, and the cut-in sits off the right edge again.
TEST_F(PlaySceneInput, SummonCutInCrossesWithoutInputThenTheTimersStart)
{
    skipTutorial();
    data().summonLv[Summon::CompanionRush] = 1;
    data().itemLv[Item::SummonRecovery] = 10;    // cooldowns shortened to 1 / 1.5
    data().itemLv[Item::CompanionRushTime] = 4;  // Summon::CompanionRush runs 4 s longer
    enter();
    frames(1);
    ASSERT_TRUE(scene->summonButtons[0]->isVisible());
    const Vec2 button = worldOf(scene->summonButtons[0]) - scene->summonButtons[0]->getContentSize() / 2;
    tap(button);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, false)) << "input off while the picture crosses";
    EXPECT_FLOAT_EQ(data().summonActive[Summon::CompanionRush], 0);
    seconds(0.5);
    EXPECT_LT(scene->summonCutIns[0]->getPositionX(), screenTopRight.x) << "the cut-in is on its way";
    int crossing = 0;
    // The wait is capped at 120 frames, so a cut-in that never finishes fails the checks instead
    // of hanging the test.
    while (!scene->touchListener->isEnabled() && crossing++ < 120)
        frames(1);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, true));
    EXPECT_FLOAT_EQ(data().summonCooldown[Summon::CompanionRush], 600 * (1.0f / 1.5f))
        << "a running summon's cooldown waits";
    EXPECT_NEAR(data().summonActive[Summon::CompanionRush], 34, 2.0 / 60) << "one frame of the active time has run";
    EXPECT_GT(scene->summonCutIns[0]->getPositionX(), screenTopRight.x) << "parked off the right edge again";

    // Pressed again while cooling down: nothing.
    scene->onSummonButton(nullptr, 0);
    EXPECT_EQ(inputSwitches(scene), std::vector<bool>(9, true));
}

TEST_F(PlaySceneInput, LockedSummonButtonDoesNothing)
{
    skipTutorial();
    enter();
    // Slot 3 is Summon::HeroSwarm, still at level 0. Pressing it sets neither timer, even 1.5 s
    // later.
    scene->onSummonButton(nullptr, 3);
    seconds(1.5);
    EXPECT_FLOAT_EQ(data().summonCooldown[Summon::HeroSwarm], 0);
    EXPECT_FLOAT_EQ(data().summonActive[Summon::HeroSwarm], 0);
}

}  // namespace
