// The rewarded-video offer through the bridge to the rewarded-video service
// and its simulated network: watch, the video over the game, the roulette, the
// prize, and the sound.
#include "tests/game/scenes/SceneFixture.h"

#include "engine/SimpleAudioEngine.h"
#include "game/app/AppDelegate.h"
#include "game/scenes/GameScene.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/PlatformConfig.h"
#include "platform/movie/MovieWindow.h"
#include "platform/movie/MyMovieReward.h"
#include "platform/movie/VideoPlayer.h"

#include "engine/base/UserDefault.h"

#include <algorithm>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

// KEY_SOUND is read with a default of true, so an absent key counts as sound on; the tests use it
// to see whether a video has muted the game.
bool soundOn()
{
    return UserDefault::getInstance()->getBoolForKey("KEY_SOUND", true);
}

class MovieOffer : public SceneTest
{
protected:
    // The platform config is set before the scene enters, so the movie service made later reads
    // these networks and a zero load delay.
    void SetUp() override
    {
        SceneTest::SetUp();
        // Clearing first keeps keys set by an earlier test from leaking in.
        PlatformConfig::getInstance().clear();
        PlatformConfig::getInstance().set("movie-networks", "6004");
        PlatformConfig::getInstance().set("movie-load-delay", "0");
        skipTutorial();
        enter();
        dialog = scene->movieAdsDialog;
    }
    void TearDown() override
    {
        // The service instance is swapped out for null and the previous one deleted, so each
        // test's makeService starts from no service.
        delete MyMovieReward::replaceInstance(nullptr);
        PlatformConfig::getInstance().clear();
        SceneTest::TearDown();
    }

    // Five frames give the service time to load a video with the configured delay.
    void makeService()
    {
        CommonFunction::getInstance()->createMovieReward("7e2d19c4b8f05a3d6c71e9f2");
        frames(5);
    }
    bool videoShown() const { return MyMovieReward::getInstance()->window()->isVisible(); }
    VideoPlayer* player() const
    {
        // The player is found by scanning the window's root view; nullptr means no video is on
        // screen.
        for (Node* child : MyMovieReward::getInstance()->window()->rootView()->getChildren())
            if (auto* found = dynamic_cast<VideoPlayer*>(child))
                return found;
        return nullptr;
    }
    void openAndWatch()
    {
        dialog->open();
        dialog->onWatchButton(nullptr);
        // Two frames let the play request reach the service and the video start.
        frames(2);
    }

    MovieAdsDialog* dialog = nullptr;
};

TEST_F(MovieOffer, WatchBeforeAnyVideoHasLoadedDoesNothing)
{
    // A 30 s load delay keeps any video from being ready within makeService's five frames, so
    // Watch finds nothing to play.
    PlatformConfig::getInstance().set("movie-load-delay", "30");
    makeService();
    openAndWatch();
    EXPECT_FALSE(data().moviePlaying);
    EXPECT_TRUE(soundOn());
    EXPECT_FALSE(videoShown());
    EXPECT_TRUE(dialog->offerPanel->isVisible());
}

TEST_F(MovieOffer, WatchPlaysTheVideoOverTheRunningGameWithTheSoundOff)
{
    makeService();
    openAndWatch();
    EXPECT_TRUE(data().moviePlaying);
    EXPECT_FALSE(soundOn());
    EXPECT_TRUE(videoShown());
    ASSERT_NE(player(), nullptr);
    EXPECT_TRUE(dialog->offerPanel->isVisible()) << "the offer waits underneath";
    const int64_t playTime = data().towerTotalPlayTime;
    seconds(2);
    EXPECT_GT(data().towerTotalPlayTime, playTime) << "the game keeps running beneath the video";
}

TEST_F(MovieOffer, AVideoWatchedToTheEndTurnsTheOfferIntoTheRouletteAndGivesTheSoundBack)
{
    makeService();
    openAndWatch();
    // The 0.2 s past the clip's length gives the end of play and the reward time to arrive.
    seconds(player()->clip().length + 0.2);
    EXPECT_FALSE(videoShown());
    EXPECT_TRUE(dialog->roulettePanel->isVisible());
    EXPECT_FALSE(dialog->offerPanel->isVisible());
    EXPECT_FALSE(data().moviePlaying);
    EXPECT_FALSE(CommonFunction::getInstance()->isMovieShown()) << "the reward was taken";
    EXPECT_TRUE(soundOn());
}

TEST_F(MovieOffer, AVideoClosedEarlyEarnsTheRouletteToo)
{
    makeService();
    openAndWatch();
    seconds(player()->clip().skippableAfter + 0.2);
    // The close box is pressed only after it becomes skippable, with the touch beginning and
    // ending on separate frames.
    const Vec2 closeBox = player()->convertToWorldSpace(player()->closeBoxPosition());
    engine->touchBegan(closeBox.x, closeBox.y);
    frames(1);
    engine->touchEnded(closeBox.x, closeBox.y);
    frames(2);
    EXPECT_FALSE(videoShown());
    EXPECT_TRUE(dialog->roulettePanel->isVisible());
}

TEST_F(MovieOffer, StopPaysTheDrawnPrizeOnce)
{
    makeService();
    openAndWatch();
    seconds(player()->clip().length + 0.2);
    ASSERT_TRUE(dialog->roulettePanel->isVisible());
    const HugeNumber before = data().currCoin;
    // The prize is forced to slot 0. The second Stop must not pay again, so the coins rise by 50
    // exactly once.
    dialog->drawnPrize = 0;
    dialog->onStopButton(nullptr);
    dialog->onStopButton(nullptr);
    EXPECT_EQ(data().currCoin.toString(), (before + HugeNumber(50)).toString()) << "no job recruited: 50 coins, once";
    seconds(2.1);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(MovieOffer, TheRewardFlagAloneDoesNotOpenTheRoulette)
{
    makeService();
    dialog->open();
    // Closing ads with no offer video playing must leave the offer panel as it is.
    MyMovieReward::getInstance()->CloseAds();
    frames(2);
    EXPECT_TRUE(dialog->offerPanel->isVisible());
    EXPECT_FALSE(dialog->roulettePanel->isVisible()) << "no video of the offer's own was playing";
}

TEST_F(MovieOffer, ATowerClearDuringTheVideoClosesTheOfferAndTheVideosEndStillGivesTheSoundBack)
{
    makeService();
    openAndWatch();
    // A tower clear closes the offer, but the sound stays off until the video itself ends. The
    // ending must still restore it and clear the playing flags.
    data().towerCleared = true;
    frames(2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(soundOn());
    seconds(player()->clip().length + 0.2);
    EXPECT_TRUE(soundOn());
    EXPECT_FALSE(data().moviePlaying) << "offline coins and the interstitial are not blocked";
    EXPECT_FALSE(CommonFunction::getInstance()->isMovieShown()) << "the next video can play";
    EXPECT_FALSE(dialog->roulettePanel->isVisible());
}

// Every play of the only network fails: nothing shows, nothing is paid, and
// the game gets back what the video took from it.
class FailedVideo : public MovieOffer, public ::testing::WithParamInterface<const char*>
{
protected:
    void SetUp() override
    {
        MovieOffer::SetUp();
        // The network list is narrowed to the network under test, and play failures are configured
        // for it before the service is made.
        PlatformConfig::getInstance().set("movie-networks", GetParam());
        PlatformConfig::getInstance().set("movie-play-failures", std::string(GetParam()) + ":1");
        // Every audio call is recorded so the music restart can be checked.
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(
            [this](const std::string& call) { audioCalls.push_back(call); });
        makeService();
        ASSERT_TRUE(CommonFunction::getInstance()->isMovieLoaded());
    }
    void TearDown() override
    {
        // The observer captures `this`, so it is removed before the fixture goes away.
        CocosDenshion::SimpleAudioEngine::getInstance()->setCallObserver(nullptr);
        MovieOffer::TearDown();
    }
    // The failure comes on a later frame, as a network's answer would; the offer sees it on the next.
    void watchAndFail()
    {
        openAndWatch();
        frames(1);
    }
    bool musicStarted() const
    {
        // True when the recorded calls include this exact music start string.
        return std::count(audioCalls.begin(), audioCalls.end(), "playBackgroundMusic sounds/378-14.mp3 loop") > 0;
    }

    std::vector<std::string> audioCalls;
};

TEST_P(FailedVideo, GivesTheSoundBackAndLeavesTheOfferOpen)
{
    watchAndFail();
    EXPECT_FALSE(videoShown());
    EXPECT_FALSE(data().moviePlaying);
    EXPECT_TRUE(soundOn());
    EXPECT_TRUE(musicStarted()) << "the play scene's music again";
    EXPECT_TRUE(dialog->offerPanel->isVisible());
    EXPECT_FALSE(dialog->roulettePanel->isVisible()) << "nothing was shown, nothing is paid";
    EXPECT_FALSE(CommonFunction::getInstance()->isMovieShown());

    dialog->onCloseButton(nullptr);
    frames(1);
    EXPECT_FALSE(dialog->isVisible()) << "the offer closes as usual";
}

TEST_P(FailedVideo, ThenAVideoReadyLaterPlaysAndEarnsTheRoulette)
{
    watchAndFail();
    ASSERT_FALSE(data().moviePlaying);
    dialog->onWatchButton(nullptr);
    frames(2);
    ASSERT_NE(player(), nullptr) << "the second play succeeds";
    EXPECT_TRUE(data().moviePlaying);
    EXPECT_FALSE(soundOn());
    seconds(player()->clip().length + 0.2);
    EXPECT_TRUE(dialog->roulettePanel->isVisible());
    EXPECT_TRUE(soundOn());
}

TEST_P(FailedVideo, LeavesOfflinePayAsItWas)
{
    // Both finished flags are saved, so that returning to the foreground reaches the offline pay
    // path. An hour on the fixed clock must then pay, proving that the failed video left
    // moviePlaying cleared.
    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_FINISHED_KEY, true);
    watchAndFail();
    AppDelegate* app = AppDelegate::getInstance();
    app->applicationDidEnterBackground();
    WallClock::setFixedTime(WallClock::now() + 3600);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(data().offlineCoin > 0L) << "an hour away pays";
}

TEST_P(FailedVideo, WithTheOfferClosedByATowerClearStillGivesTheSoundBack)
{
    dialog->open();
    dialog->onWatchButton(nullptr);
    // The tower clear comes before the failure is seen. Three frames let the failure arrive after
    // the offer has already closed.
    data().towerCleared = true;
    frames(3);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(data().moviePlaying);
    EXPECT_TRUE(soundOn());
}

// Each network's failure runs as its own instance, named "network" plus the network string.
INSTANTIATE_TEST_SUITE_P(Networks, FailedVideo, ::testing::Values("6000", "6001", "6002", "6004"),
                         [](const auto& info) { return std::string("network") + info.param; });

}  // namespace
