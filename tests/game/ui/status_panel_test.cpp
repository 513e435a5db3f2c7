/*
 * Checks the status panel. playTimeText turns a count of seconds into hours, minutes and seconds,
 * and StatusNode fills its labels from GameData. open() puts a new StatusNode into a fresh scene
 * and runs it. The node starts hidden, and show() and hide() toggle it. refresh() reads the
 * current data into every label, so values changed later appear only after the next refresh; the
 * last test checks where the labels stand and their colours.
 */
#include "tests/game/ui/PanelHarness.h"

#include "game/state/GameData.h"
#include "game/support/PlayTimeText.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/StatusNode.h"

USING_NS_CC;

namespace {

// long long, since play times can pass the 32-bit range, as the last case does.
struct TimeCase {
    long long seconds;
    const char* text;
};

class StatusTime : public ::testing::TestWithParam<TimeCase>
{};

TEST_P(StatusTime, HoursMinutesSeconds)
{
    EXPECT_EQ(playTimeText(GetParam().seconds), GetParam().text);
}

// 3725 s is 3600 + 120 + 5, giving 1:02:05. The largest case is 9,876,543,210 / 3600 = 2,743,484 h
// with 810 s left, which is 13 min 30 s. Test names carry the seconds count.
INSTANTIATE_TEST_SUITE_P(Times, StatusTime,
                         ::testing::Values(TimeCase{0, "0:00:00"}, TimeCase{59, "0:00:59"}, TimeCase{3599, "0:59:59"},
                                           TimeCase{3725, "1:02:05"},
                                           // Hours are never wrapped.
                                           TimeCase{360000, "100:00:00"}, TimeCase{9876543210LL, "2743484:13:30"}),
                         [](const auto& info) { return "seconds" + std::to_string(info.param.seconds); });

class StatusPanel : public zgtest::PanelFixture
{
protected:
    // The scene holds the node as its child; tests reach the labels through the returned pointer.
    StatusNode* open()
    {
        StatusNode* status = StatusNode::create();
        Scene* scene = Scene::create();
        scene->addChild(status);
        engine.runScene(scene);
        return status;
    }
};

TEST_F(StatusPanel, FreshGameRecord)
{
    freshGame();
    StatusNode* status = open();
    EXPECT_FALSE(status->isVisible());
    status->show();
    status->refresh();
    EXPECT_TRUE(status->isVisible());
    EXPECT_EQ(status->floorLabel->getString(), "1层");
    EXPECT_EQ(status->towerCoinLabel->getString(), "0 G");
    EXPECT_EQ(status->towerTimeLabel->getString(), "0:00:00");
    // The best-floor text joins the best tower's name and its floor; a fresh game reports floor 1.
    EXPECT_EQ(status->bestFloorLabel->getString(), "团地之塔 1层");
    EXPECT_EQ(status->clearedTowersLabel->getString(), "0");
    EXPECT_EQ(status->heroCountLabel->getString(), "0");
    status->hide();
    EXPECT_FALSE(status->isVisible());
}

TEST_F(StatusPanel, ValuesOfAPlayedGame)
{
    GameData& data = freshGame();
    data.currTopFloor = 38;
    data.towerTotalCoin = HugeNumber(9999L);
    data.towerTotalPlayTime = 3725;
    data.allRdTotalCoin = HugeNumber(std::string("1234567890123"));
    data.allRdTotalPlayTime = 360000;
    data.totalSummonHero = 5000000000LL;
    data.allRdTopTower = 3;
    data.allRdTopTowerFloor = 77;
    data.totalClearTower = 4;
    StatusNode* status = open();
    // refresh fills the labels without show; the panel stays hidden here.
    status->refresh();
    EXPECT_EQ(status->floorLabel->getString(), "38层");
    EXPECT_EQ(status->towerCoinLabel->getString(), "9999 G");
    EXPECT_EQ(status->towerTimeLabel->getString(), "1:02:05");
    // Large totals go through toStringWithUnits(2), so the 13 raw digits never appear.
    EXPECT_EQ(status->totalCoinLabel->getString(), data.allRdTotalCoin.toStringWithUnits(2) + " G");
    EXPECT_NE(status->totalCoinLabel->getString(), "1234567890123 G");
    EXPECT_EQ(status->totalTimeLabel->getString(), "100:00:00");
    // 5,000,000,000 is past the 32-bit range and still prints whole.
    EXPECT_EQ(status->heroCountLabel->getString(), "5000000000");
    // With allRdTopTower at 3, that tower's name replaces the fresh game's, followed by floor 77.
    EXPECT_EQ(status->bestFloorLabel->getString(), "秘密基地之塔 77层");
    EXPECT_EQ(status->clearedTowersLabel->getString(), "4");
}

// A value that changes while the panel is open shows at the next refresh, even
// a coin total whose change lies below a zero group of four digits.
TEST_F(StatusPanel, ValuesChangedWhileOpenShowAtTheNextRefresh)
{
    GameData& data = freshGame();
    data.allRdTotalCoin = HugeNumber(std::string("100000005"));
    StatusNode* status = open();
    status->refresh();
    EXPECT_EQ(status->totalCoinLabel->getString(), "1億5 G");
    data.allRdTotalCoin = HugeNumber(std::string("100000006"));
    data.currTopFloor = 12;
    data.towerTotalPlayTime = 61;
    data.totalSummonHero = 7;
    data.allRdTopTowerFloor = 9;
    // A single refresh picks up all five changes without reopening the panel.
    status->refresh();
    EXPECT_EQ(status->totalCoinLabel->getString(), "1億6 G");
    EXPECT_EQ(status->floorLabel->getString(), "12层");
    EXPECT_EQ(status->towerTimeLabel->getString(), "0:01:01");
    EXPECT_EQ(status->heroCountLabel->getString(), "7");
    EXPECT_EQ(status->bestFloorLabel->getString(), "团地之塔 9层");
}

// Values stand right-aligned 380 right of their captions; coins in orange.
TEST_F(StatusPanel, ValuesAreRightAlignedAndCoinsOrange)
{
    freshGame();
    StatusNode* status = open();
    status->show();
    const Label* values[] = {status->towerCoinLabel, status->towerTimeLabel,    status->floorLabel,
                             status->totalCoinLabel, status->totalTimeLabel,    status->heroCountLabel,
                             status->bestFloorLabel, status->clearedTowersLabel};
    // From the top: three tower values at 80, 50 and 20, then a gap, then five totals 30 apart
    // from -90 down.
    const float rows[] = {80, 50, 20, -90, -120, -150, -180, -210};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(values[i]->getAnchorPoint(), Vec2(1, 0.5f));
        // With anchor (1, 0.5) each position marks the right end of the text, 190 right of the
        // screen centre.
        EXPECT_EQ(values[i]->getPosition(), screenCenter + Vec2(190, rows[i]));
        const bool coins = i == 0 || i == 3;
        EXPECT_EQ(values[i]->getColor(), coins ? Color3B(255, 127, 0) : Color3B::WHITE);
    }
}

}  // namespace
