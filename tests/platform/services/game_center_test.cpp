// The game service through the bridge: sign-in as the setting says, reports
// refused before it, achievements and scores kept in the data folder, and
// the leaderboard and achievement screens on the overlay.
#include "tests/platform/services/ServiceFixture.h"

#include <climits>

namespace {

class GameCenterBridge : public ServiceTest
{
protected:
    // Creates the service as the launch does and lets its sign-in answer.
    GameCenter& signedIn()
    {
        // Neither argument is checked by any test that uses this helper. Two engine steps are
        // enough for the default sign-in to answer, so callers can report right after it returns.
        bridge()->createGameCenter("ignored", 99);
        engine.step(2);
        return *GameCenter::getInstance();
    }
};

// All three reports are made before any engine step. At that point the service exists but its
// sign-in has not answered yet, so they must be dropped rather than held and replayed once sign-in
// succeeds.
TEST_F(GameCenterBridge, AReportBeforeSignInAnswersIsDroppedEvenThoughSignInThenSucceeds)
{
    bridge()->createGameCenter("", 1);
    bridge()->addRanking(500, "tower");
    bridge()->addAchievement("first_floor");
    bridge()->addAchievementWithPercentage("half_way", 50);
    engine.step(2);
    GameCenter& service = *GameCenter::getInstance();
    ASSERT_TRUE(service.isLoggedIn());
    // Nothing was replayed: even after a successful sign-in, the board and the achievement list
    // are still empty.
    EXPECT_TRUE(service.store().bestScores("tower", 10).empty());
    EXPECT_TRUE(service.store().achievements().empty());

    // The same board and call are kept once signed in. This shows the earlier drop came from
    // timing, not from the board name or the score.
    bridge()->addRanking(700, "tower");
    ASSERT_EQ(service.store().bestScores("tower", 10).size(), 1u);
    EXPECT_EQ(service.store().bestScores("tower", 10)[0].value, 700);
}

TEST_F(GameCenterBridge, AnAchievementWithoutAPercentageIsExactlyOneHundred)
{
    GameCenter& service = signedIn();
    // Without a percentage the achievement is stored as exactly 100.0, which the achievements
    // screen later prints as 100.0%.
    bridge()->addAchievement("first_floor");
    ASSERT_EQ(service.store().achievements().size(), 1u);
    EXPECT_EQ(service.store().achievements()[0].percent, 100.0);
}

TEST_F(GameCenterBridge, PercentagesAreKeptAndNeverGoBack)
{
    GameCenter& service = signedIn();
    ::testing::internal::CaptureStderr();
    // 37.5 is exact as a float, so the stored double can be compared with 37.5 without a
    // tolerance.
    bridge()->addAchievementWithPercentage("half_way", 37.5f);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("add achievement success!\n"), std::string::npos) << log;
    // The log is matched literally, with the percentage printed to six decimals and each line
    // ending in a newline.
    EXPECT_NE(log.find("per: 37.500000 added\n"), std::string::npos) << log;
    // A lower percentage for the same id leaves 37.5 in place and adds no second entry.
    bridge()->addAchievementWithPercentage("half_way", 20);
    ASSERT_EQ(service.store().achievements().size(), 1u);
    EXPECT_EQ(service.store().achievements()[0].percent, 37.5);
}

// name becomes the suffix of the generated test name, so each case needs a distinct name made of
// identifier characters.
struct ScoreCase {
    const char* name;
    int score;
};

class GameCenterScores : public GameCenterBridge, public ::testing::WithParamInterface<ScoreCase>
{};

// The bridge takes an int but the store keeps int64_t. For example, -42 must be stored as -42, not
// as 4294967254, and INT_MIN and INT_MAX check both ends.
TEST_P(GameCenterScores, TheBridgeWidensTheScoreWithItsSign)
{
    GameCenter& service = signedIn();
    // The clock is fixed so the stored time can be compared exactly. It is reset before the first
    // ASSERT, so an early return cannot leave the fixed time in place for later tests.
    cocos2d::WallClock::setFixedTime(1797159600);
    bridge()->addRanking(GetParam().score, "tower");
    cocos2d::WallClock::reset();
    const auto scores = service.store().bestScores("tower", 10);
    ASSERT_EQ(scores.size(), 1u);
    EXPECT_EQ(scores[0].value, static_cast<int64_t>(GetParam().score));
    EXPECT_EQ(scores[0].time, 1797159600);
}

// Cases are named from their name field, e.g.
// Cases/GameCenterScores.TheBridgeWidensTheScoreWithItsSign/Lowest.
INSTANTIATE_TEST_SUITE_P(Cases, GameCenterScores,
                         ::testing::Values(ScoreCase{"Negative", -42}, ScoreCase{"Zero", 0},
                                           ScoreCase{"Lowest", INT_MIN}, ScoreCase{"Highest", INT_MAX}),
                         [](const ::testing::TestParamInfo<ScoreCase>& info) { return std::string(info.param.name); });

TEST_F(GameCenterBridge, SignInSetToFailLogsTheLoginErrorAndRefusesEverything)
{
    // Set before the service is created, so this sign-in runs under the fail setting.
    PlatformConfig::getInstance().set("game-center", "fail");
    ::testing::internal::CaptureStderr();
    bridge()->createGameCenter("", 1);
    engine.step(2);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("[zephyrgap:GameCenter] login error:"), std::string::npos) << log;
    GameCenter& service = *GameCenter::getInstance();
    EXPECT_FALSE(service.isLoggedIn());
    // After a failed sign-in, both calls are refused: no score is stored and the leaderboard opens
    // no sheet.
    bridge()->addRanking(10, "tower");
    bridge()->showLeaderboard("tower");
    EXPECT_TRUE(service.store().bestScores("tower", 10).empty());
    EXPECT_EQ(topSheet(), nullptr);
}

TEST_F(GameCenterBridge, AMissingServiceNeverSignsIn)
{
    PlatformConfig::getInstance().set("game-center", "missing");
    bridge()->createGameCenter("", 1);
    // One step more than sign-in needs elsewhere, so a late answer would still be caught.
    engine.step(3);
    EXPECT_FALSE(GameCenter::getInstance()->isLoggedIn());
}

TEST_F(GameCenterBridge, TheLeaderboardListsTheBoardsAllTimeBestScoresAndDoneClosesIt)
{
    signedIn();
    cocos2d::WallClock::setFixedTime(1797159600);  // 2026-12-13 11:00 UTC
    // Three tower scores, one of them negative, plus one score on another board that must not show
    // up on this sheet.
    bridge()->addRanking(300, "tower");
    bridge()->addRanking(-5, "tower");
    bridge()->addRanking(9000, "tower");
    bridge()->addRanking(1, "other board");
    cocos2d::WallClock::reset();
    // The clock is reset before showing, so the times on the sheet come from the stored scores,
    // not from the current clock.
    bridge()->showLeaderboard("tower");
    engine.step();

    ServiceSheet* screen = topSheet();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->content().title, "Leaderboard: tower");
    // Highest score first under an All time heading. Each line is rank, value and stored time,
    // four spaces apart.
    const std::vector<std::string> lines{"All time", "1.  9000    2026-12-13 11:00 UTC",
                                         "2.  300    2026-12-13 11:00 UTC", "3.  -5    2026-12-13 11:00 UTC"};
    EXPECT_EQ(screen->content().lines, lines);
    EXPECT_EQ(screen->content().buttons, std::vector<std::string>{"Done"});
    // Drawn above the game: the button's own colour beside its title.
    cocos2d::Node* done = screen->button(0);
    // The point is ten units in from the button's left edge at half its height, turned into world
    // coordinates for pixelAt.
    const cocos2d::Vec2 edge = done->convertToWorldSpace(cocos2d::Vec2(10, done->getContentSize().height / 2));
    const cocos2d::Color4B pixel = engine.pixelAt(edge.x, edge.y);
    EXPECT_EQ((std::vector<int>{pixel.r, pixel.g, pixel.b}), (std::vector<int>{60, 110, 200}));
    tapButton("Done");
    EXPECT_EQ(topSheet(), nullptr);
}

TEST_F(GameCenterBridge, AchievementsOutliveARestartAndShowOnTheirScreen)
{
    signedIn();
    bridge()->addAchievement("first_floor");
    bridge()->addAchievementWithPercentage("half_way", 12.5f);
    // restart ends the service but keeps the data folder, so the next signedIn creates a fresh
    // service that must read both achievements back.
    restart();

    GameCenter& service = signedIn();
    service.showAchievements();
    ServiceSheet* screen = topSheet();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->content().title, "Achievements");
    // Percentages print with one decimal, after four spaces, in the order they were added.
    EXPECT_EQ(screen->content().lines, (std::vector<std::string>{"first_floor    100.0%", "half_way    12.5%"}));
    tapButton("Done");
    EXPECT_EQ(topSheet(), nullptr);

    // resetAchievements empties the store at once, with no engine step.
    service.resetAchievements();
    EXPECT_TRUE(service.store().achievements().empty());
}

TEST_F(GameCenterBridge, EveryOperationBeforeTheServiceExistsDoesNothing)
{
    // createGameCenter was never called. Each bridge call must return quietly and must not create
    // the service as a side effect.
    bridge()->addRanking(1, "tower");
    bridge()->addAchievement("a");
    bridge()->addAchievementWithPercentage("a", 1);
    bridge()->showLeaderboard("tower");
    EXPECT_EQ(GameCenter::getInstance(), nullptr);
    EXPECT_EQ(topSheet(), nullptr);
}

}  // namespace
