/*
 * Checks the party panel: which hero and job rows show and where, a row's texts, pictures and
 * price layout, buying hero levels and recruiting jobs, and repeated buying while a finger holds
 * the hero's level-up button. open builds the list, lays the rows out, scrolls to the top, and
 * runs a scene that routes touches to the panel's touch methods and frames to its update. Tests
 * set GameData before open, then act through engine touches or the panel's purchase methods. They
 * check GameData, the stored values and the shown nodes.
 */
#include "tests/game/ui/PanelHarness.h"

#include "engine/label/Utf8.h"
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/PartyContent.h"

USING_NS_CC;

namespace {

class PartyPanel : public zgtest::PanelFixture
{
protected:
    // Opens the panel on the game state as the test left it.
    void open()
    {
        list = makeList(600);
        party = PartyContent::create(list);
        list->setContainer(party);
        party->layoutRows();
        // The top of the list at the top of the view.
        list->setContentOffset(list->minContainerOffset(), false);
        runPanel(list,
                 {[this](Touch* t) { party->touchBegan(t); }, [this](Touch* t) { party->touchMoved(t); },
                  [this](Touch* t) { party->touchEnded(t); }},
                 [this](float dt) { party->update(dt); });
    }

    // The button's screen centre, taking in the list's current scroll.
    Vec2 levelUpPoint(const PanelRow& row) const { return screenPoint(row.levelUpSprite); }

    void pressLevelUp(const PanelRow& row)
    {
        const Vec2 p = levelUpPoint(row);
        // Only a touch-began event: the finger stays down until a test ends the touch.
        engine.touchBegan(p.x, p.y);
    }

    extension::ScrollView* list = nullptr;
    PartyContent* party = nullptr;
};

struct LayoutCase {
    const char* name;
    std::vector<int> recruited;  // jobs at level 1
    // Rows counts the hero row plus each shown job row.
    int rows;
};

class PartyLayout : public PartyPanel, public ::testing::WithParamInterface<LayoutCase>
{};

// The hero, every recruited job among the first eight and the next job show,
// stacked 190 apart from the top; the content is 190 per row plus 100.
TEST_P(PartyLayout, ShowsRecruitedJobsAndTheNext)
{
    GameData& data = freshGame();
    for (int job : GetParam().recruited)
        data.soldierLv[job] = 1;
    open();
    const int n = GetParam().rows;
    EXPECT_EQ(party->getShownRows(), n);
    // For n = 2 the hero row sits at 290 and job 0 at 100. Each further job row is 190 lower.
    EXPECT_EQ(party->heroRow().rowNode->getPosition(), Vec2(0, 190.0f * n - 90));
    for (int job = 0; job < jobCount; ++job) {
        const Node* row = party->jobRow(job).rowNode;
        // The n rows are the hero and jobs 0 to n - 2.
        const bool shown = job <= n - 2;
        EXPECT_EQ(row->isVisible(), shown) << "job " << job;
        if (shown) {
            EXPECT_EQ(row->getPosition(), Vec2(0, 190.0f * n - 280 - 190.0f * job)) << "job " << job;
        }
    }
    // For n = 2 the content is 480 tall.
    EXPECT_EQ(list->getContentSize(), Size(screenTopRight.x, 190.0f * n + 100));
}

// A fresh game shows the hero and job 0, and recruiting jobs 0 to 2 opens up to job 3. With any
// eight or all nine jobs the panel shows ten rows.
INSTANTIATE_TEST_SUITE_P(Rows, PartyLayout,
                         ::testing::Values(LayoutCase{"fresh", {}, 2}, LayoutCase{"three", {0, 1, 2}, 5},
                                           // The last job does not open a further row.
                                           LayoutCase{"lastOnly", {8}, 2},
                                           LayoutCase{"firstEight", {0, 1, 2, 3, 4, 5, 6, 7}, 10},
                                           LayoutCase{"all", {0, 1, 2, 3, 4, 5, 6, 7, 8}, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PartyPanel, RecruitingRevealsTheNextJobAndKeepsTheRowsInView)
{
    GameData& data = freshGame();
    // The tutorial is over and a million coins are set, so the direct recruit goes through.
    data.tuFinished = true;
    data.currCoin = HugeNumber(1000000L);
    open();
    const float before = list->getContentOffset().y;
    party->soldierLevelUp(0);
    EXPECT_TRUE(party->jobRow(1).rowNode->isVisible());
    EXPECT_FALSE(party->jobRow(2).rowNode->isVisible());
    // The new row adds 190 to the content, and the offset drops by the same amount, so the rows
    // already shown stay where they were on screen.
    EXPECT_EQ(list->getContentOffset().y, before - 190);
    // Hero, job 0 and job 1.
    EXPECT_EQ(list->getContentSize().height, 3 * 190 + 100);
    EXPECT_TRUE(showsPicture(party->jobRow(0).icon, "UI/shop/job_01.png"));
    // A job shown but not yet recruited uses its _lock picture.
    EXPECT_TRUE(showsPicture(party->jobRow(1).icon, "UI/shop/job_02_lock.png"));
}

// The shown letters of a row name and whether each one is highlighted.
std::string highlightedPart(const CustomLabel* label, const Color3B& highlight)
{
    std::string shown;
    Label* line = label->getLines().front();
    // Decoding to UTF-32 gives one element per shown character, the index getLetter takes, which
    // is needed for the Chinese name text.
    const std::u32string text = cocos2d::text::decodeUtf8(line->getString());
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        Sprite* letter = line->getLetter(i);
        if (letter && letter->getColor() == highlight)
            shown += cocos2d::text::encodeUtf8(text[i]);
    }
    return shown;
}

TEST_F(PartyPanel, RowTextsShowNameLevelStatsAndPrice)
{
    GameData& data = freshGame();
    data.heroLv = 12;
    data.topTower = 2;
    data.soldierLv[3] = 4;
    // Recalculate derives the stats and prices from the levels just set, and the rows then show
    // those values.
    data.recalculate();
    open();

    struct RowCase {
        const PanelRow& row;
        const PartyContent::StatLabels& stats;
        std::string name;
        const HugeNumber& hp;
        const HugeNumber& attack;
        float speed;
    };
    // Expected stats come from GameData itself, so the check follows whatever the game's formulas
    // produce.
    const RowCase rows[] = {
        {party->heroRow(), party->heroStats(), "勇者啊啊啊啊   [Lv.12]", data.heroHP, data.heroAttack, data.heroSpeed},
        {party->jobRow(3), party->jobStats(3), "舞者   [Lv.4]", data.soldierHP[3], data.soldierAttack[3],
         data.soldierSpeed[3]},
        // Not recruited: level 0 with the values the game derives for it.
        {party->jobRow(0), party->jobStats(0), "战士   [Lv.0]", data.soldierHP[0], data.soldierAttack[0],
         data.soldierSpeed[0]},
    };
    for (const RowCase& c : rows) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.row.nameLabel->getText(), c.name);
        // HP and attack use HugeNumber's text with units at argument 2, and speed is printed with
        // two decimals and the 秒 suffix.
        EXPECT_EQ(c.stats.hp->getString(), c.hp.toStringWithUnits(2));
        EXPECT_EQ(c.stats.attack->getString(), c.attack.toStringWithUnits(2));
        EXPECT_EQ(c.stats.speed->getString(), StringUtils::format("%.2f秒", c.speed));
    }
    // The bracketed level shows in green without its brackets.
    EXPECT_EQ(highlightedPart(party->heroRow().nameLabel, Color3B(157, 255, 0)), "Lv.12");
    EXPECT_EQ(party->heroRow().nameLabel->getLines().front()->getString(), "勇者啊啊啊啊   Lv.12");
    EXPECT_EQ(party->jobStats(0).speed->getString(), "1.00秒");
    EXPECT_TRUE(showsPicture(party->jobRow(0).icon, "UI/shop/job_01_lock.png"));
    EXPECT_TRUE(showsPicture(party->jobRow(3).icon, "UI/shop/job_04.png"));
    EXPECT_TRUE(showsPicture(party->heroRow().icon, "UI/shop/job_00.png"));
}

struct PriceCase {
    const char* price;
    const char* digits[2];
    bool digitShown[2];
    const char* units[2];  // null: hidden
};

class PartyPrice : public PartyPanel, public ::testing::WithParamInterface<PriceCase>
{};

// Prices end at the coin sign: the lowest shown group touches it, each unit
// picture sits right of its digits.
TEST_P(PartyPrice, RightAlignedAgainstTheCoinSign)
{
    GameData& data = freshGame();
    open();
    // The cost is set after open and pushed to the row by updateHeroInfo, so the layout runs on
    // exactly this number.
    data.heroLvUpCost = HugeNumber(std::string(GetParam().price));
    party->updateHeroInfo();
    const PanelRow& row = party->heroRow();
    // edge starts at the coin mark's x minus its width and walks left. Each shown unit picture and
    // digit group must have its x exactly at edge, and edge then moves left by that piece's width.
    float edge = row.coinMark->getPosition().x - row.coinMark->getContentSize().width;
    EXPECT_EQ(row.coinMark->getPosition(), PanelRow::at(262, 90));
    // priceDigits[0] holds the highest group and index 1 the one below it. The loop starts at 1,
    // nearest the coin.
    for (int i = 1; i >= 0; --i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(row.priceDigits[i]->isVisible(), GetParam().digitShown[i]);
        if (GetParam().digitShown[i]) {
            EXPECT_EQ(row.priceDigits[i]->getString(), GetParam().digits[i]);
        }
        EXPECT_EQ(row.priceUnits[i]->isVisible(), GetParam().units[i] != nullptr);
        if (GetParam().units[i]) {
            EXPECT_TRUE(showsPicture(row.priceUnits[i], GetParam().units[i]));
            EXPECT_FLOAT_EQ(row.priceUnits[i]->getPosition().x, edge);
            edge -= row.priceUnits[i]->getContentSize().width;
        }
        if (GetParam().digitShown[i]) {
            EXPECT_FLOAT_EQ(row.priceDigits[i]->getPosition().x, edge);
            edge -= row.priceDigits[i]->getContentSize().width;
        }
    }
}

// For 123456789 the shown groups are "1" and "2345", each with its own unit picture, and the last
// four digits are not shown. For "5" and "0" only the first group shows, with no unit.
INSTANTIATE_TEST_SUITE_P(
    Prices, PartyPrice,
    ::testing::Values(PriceCase{"5", {"5", "0"}, {true, false}, {nullptr, nullptr}},
                      PriceCase{"0", {"0", "0"}, {true, false}, {nullptr, nullptr}},
                      PriceCase{"123456789",
                                {"1", "2345"},
                                {true, true},
                                {"UI/number/JP/number_shop_digit_01.png", "UI/number/JP/number_shop_digit_00.png"}},
                      // An empty lower group: its digits and unit hide, the top group moves to the coin.
                      PriceCase{
                          "70000", {"7", "0"}, {true, false}, {"UI/number/JP/number_shop_digit_00.png", nullptr}}),
    [](const auto& info) { return std::string("price") + info.param.price; });

TEST_F(PartyPanel, TooFewCoinsBuyNothing)
{
    GameData& data = freshGame();
    data.tuFinished = true;
    data.heroLv = 5;
    data.recalculate();
    // Below the hero's price and the first job's.
    data.currCoin = data.soldierCost[0] - HugeNumber(1L);
    ASSERT_LT(data.currCoin, data.heroLvUpCost);
    // Coins in memory and in the store are read before the attempts, to show that neither changes.
    const std::string coins = data.currCoin.toString();
    const std::string storedCoins = storedText(CURR_COIN_KEY);
    open();
    party->heroLevelUp();
    party->soldierLevelUp(0);
    EXPECT_EQ(data.heroLv, 5);
    EXPECT_EQ(data.soldierLv[0], 0);
    EXPECT_EQ(data.currCoin.toString(), coins);
    // The fallback value, so the hero level was never saved.
    EXPECT_EQ(storedInt(HERO_LV_KEY), -12345);
    EXPECT_EQ(storedText(CURR_COIN_KEY), storedCoins);
    // After one frame the hero's button shows its locked form.
    engine.step();
    EXPECT_TRUE(party->heroRow().levelUpLockedButton->isVisible());
    EXPECT_FALSE(party->heroRow().levelUpSprite->isVisible());
}

TEST_F(PartyPanel, ExactCoinsBuyTheLevelAndSaveAtOnce)
{
    GameData& data = freshGame();
    data.heroLv = 5;
    data.recalculate();
    // Exactly the price, so buying leaves zero coins.
    data.currCoin = data.heroLvUpCost;
    open();
    party->heroLevelUp();
    EXPECT_EQ(data.heroLv, 6);
    EXPECT_EQ(data.currCoin.toString(), "0");
    // The next price is the formula's cost for level 6.
    EXPECT_EQ(data.heroLvUpCost.toString(), data.calcHeroLvUpCost(6).toString());
    // Level and coins are saved at once, with no frame step in between.
    EXPECT_EQ(storedInt(HERO_LV_KEY), 6);
    EXPECT_EQ(storedText(CURR_COIN_KEY), "0");
    EXPECT_EQ(party->heroRow().nameLabel->getText(), "勇者米●共   [Lv.6]");
    EXPECT_EQ(party->heroRow().priceDigits[0]->getString(), data.heroLvUpCost.toString());
}

class PartyRecruit : public PartyPanel, public ::testing::WithParamInterface<bool>
{};

TEST_P(PartyRecruit, TappingRecruitHiresTheJobOnceTheTutorialIsOver)
{
    // False runs the case with the tutorial still running, true with it over.
    const bool tutorialDone = GetParam();
    GameData& data = freshGame();
    data.tuFinished = tutorialDone;
    data.currCoin = HugeNumber(1000L);
    open();
    engine.step();
    const PanelRow& row = party->jobRow(0);
    // The buttons look buyable during the tutorial too.
    ASSERT_TRUE(row.buyButton->isVisible());
    const Vec2 p = screenPoint(row.buyButton);
    // A real press and release at the button's centre through the listener, not a direct call to
    // the panel.
    engine.tap(p.x, p.y);
    engine.step();
    EXPECT_EQ(data.soldierLv[0], tutorialDone ? 1 : 0);
    EXPECT_EQ(party->jobRow(1).rowNode->isVisible(), tutorialDone);
    // indexedSaveKey gives job 0's level key; the fallback -12345 shows it was never written.
    EXPECT_EQ(storedInt(indexedSaveKey(SOLDIER_LV_KEY, 0)), tutorialDone ? 1 : -12345);
    // Coins drop by calcSoldierCost(0, 0), job 0's price at level 0, only when the hire went
    // through.
    const HugeNumber left = tutorialDone ? HugeNumber(1000L) - data.calcSoldierCost(0, 0) : HugeNumber(1000L);
    EXPECT_EQ(data.currCoin.toString(), left.toString());
    if (tutorialDone) {
        EXPECT_EQ(storedText(CURR_COIN_KEY), left.toString());
        EXPECT_TRUE(row.levelUpSprite->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Tutorial, PartyRecruit, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "over" : "running"; });

TEST_F(PartyPanel, LockedButtonChangesNothing)
{
    GameData& data = freshGame();
    data.tuFinished = true;
    open();
    engine.step();
    const PanelRow& row = party->jobRow(0);
    // With the fresh store's coins, job 0 shows the locked buy button.
    ASSERT_TRUE(row.buyLockedButton->isVisible());
    const Vec2 p = screenPoint(row.buyLockedButton);
    engine.tap(p.x, p.y);
    engine.step();
    EXPECT_EQ(data.soldierLv[0], 0);
    EXPECT_EQ(data.currCoin.toString(), "0");
}

// Hero levels bought after each whole frame while a finger holds the hero's button.
class PartyHold : public PartyPanel
{
protected:
    void SetUp() override
    {
        GameData& data = freshGame();
        data.heroLv = 5;
        data.recalculate();
        // Ten to the twelfth coins, so the holds below never run short.
        data.currCoin = HugeNumber(std::string("1000000000000"));
        open();
        engine.step();
        // A failed ASSERT in SetUp stops the test before its body runs.
        ASSERT_TRUE(party->heroRow().levelUpSprite->isVisible());
    }
    // The hero level is 5 after SetUp, so bought counts levels bought since then.
    int bought() const { return game().heroLv - 5; }
    GameData& game() const { return *app->gameData; }
};

TEST_F(PartyHold, FirstLevelAtOnceThenShrinkingWaits)
{
    // The waits shrink on every frame of the open panel; a touch end resets them.
    engine.tap(5, 5);
    pressLevelUp(party->heroRow());
    engine.step();
    EXPECT_EQ(bought(), 1);
    // While held, the button shows its _on picture.
    EXPECT_TRUE(showsPicture(party->heroRow().levelUpSprite, "UI/shop/btn_lvup_on.png"));
    // Frames between purchases while the finger stays down.
    std::vector<int> gaps;
    int frames = 0;
    // frames counts steps since the last purchase. Setting it to -1 lets the loop's ++frames bring
    // it back to 0, and each gap is recorded as frames + 1 steps.
    for (int last = bought(); gaps.size() < 11; ++frames) {
        // 600 frames bounds the loop if purchases stop.
        ASSERT_LT(frames, 600);
        engine.step();
        if (bought() != last) {
            EXPECT_EQ(bought(), last + 1);
            last = bought();
            gaps.push_back(frames + 1);
            frames = -1;
        }
    }
    // The waits fall by 0.06 s per purchase from 0.5 s; below 0.08 they hold at 0.05 s.
    const double waits[] = {0.5, 0.44, 0.38, 0.32, 0.26, 0.20, 0.14, 0.08, 0.05, 0.05, 0.05};
    for (size_t i = 0; i < gaps.size(); ++i) {
        SCOPED_TRACE(waits[i]);
        // The first whole frame at which the wait has passed (a float sum
        // of frame steps may need one frame more).
        EXPECT_GE(gaps[i] * engine.dt(), waits[i] - 1e-4);
        // With steps of 1/60 s, for example, a 0.5 s wait passes for a gap of 30 or 31 frames.
        EXPECT_LE(gaps[i] * engine.dt(), waits[i] + engine.dt() + 1e-4);
    }
}

struct EndCase {
    const char* name;
    // act runs at the button's screen point after the first purchase.
    std::function<void(zgtest::HeadlessEngine&, Vec2)> act;
    bool holdEnds;
};

class PartyHoldEnd : public PartyHold, public ::testing::WithParamInterface<EndCase>
{};

TEST_P(PartyHoldEnd, ReleaseLongDragOrCancelEndTheHold)
{
    const Vec2 p = levelUpPoint(party->heroRow());
    engine.touchBegan(p.x, p.y);
    engine.step();
    ASSERT_EQ(bought(), 1);
    GetParam().act(engine, p);
    // 1.5 s is three times the first 0.5 s wait, so a hold still going buys more.
    engine.stepSeconds(1.5);
    EXPECT_EQ(bought() > 1, !GetParam().holdEnds);
    // A hold that has ended shows the _off picture.
    EXPECT_EQ(showsPicture(party->heroRow().levelUpSprite, "UI/shop/btn_lvup_off.png"), GetParam().holdEnds);
}

// A drag of 41 along x ends the hold and a drag of 40 does not. Release and cancel end it as well,
// since the scene passes a cancel on as an end.
INSTANTIATE_TEST_SUITE_P(
    Ends, PartyHoldEnd,
    ::testing::Values(EndCase{"release", [](zgtest::HeadlessEngine& e, Vec2 p) { e.touchEnded(p.x, p.y); }, true},
                      EndCase{"cancel", [](zgtest::HeadlessEngine& e, Vec2 p) { e.touchCancelled(p.x, p.y); }, true},
                      EndCase{"drag41", [](zgtest::HeadlessEngine& e, Vec2 p) { e.touchMoved(p.x + 41, p.y); }, true},
                      EndCase{"drag40", [](zgtest::HeadlessEngine& e, Vec2 p) { e.touchMoved(p.x + 40, p.y); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// A row scrolled out of sight (here below the view, over the footer) cannot be held.
TEST_F(PartyHold, ClippedButtonCannotBeHeld)
{
    // An offset of -390 moves the content down until the hero button lies under the view, but
    // still above the screen's bottom where touches arrive.
    list->setContentOffset(Vec2(0, -390), false);
    engine.step();
    const Vec2 p = levelUpPoint(party->heroRow());
    ASSERT_LT(p.y, list->getViewRect().getMinY());
    ASSERT_GT(p.y, 0);
    engine.touchBegan(p.x, p.y);
    engine.stepSeconds(1);
    // A press on a clipped button buys nothing, not even the first level.
    EXPECT_EQ(bought(), 0);
}

TEST_F(PartyHold, WaitsShrinkWhileTheOpenPanelIsUntouched)
{
    // With no release for 2.32 s the wait has reached 0.05 s before the press.
    engine.stepSeconds(2.4);
    pressLevelUp(party->heroRow());
    engine.step();
    // The first level comes at once, and the second 0.06 s later, just past the 0.05 s wait.
    EXPECT_EQ(bought(), 1);
    engine.stepSeconds(0.06);
    EXPECT_EQ(bought(), 2);
}

TEST_F(PartyHold, NewPressAfterReleaseStartsFromHalfASecond)
{
    const Vec2 p = levelUpPoint(party->heroRow());
    engine.touchBegan(p.x, p.y);
    engine.stepSeconds(1.5);
    // The release resets the wait. The new press buys at once, buys nothing in the next 0.45 s,
    // and buys one more by 0.55 s.
    engine.touchEnded(p.x, p.y);
    const int before = bought();
    engine.touchBegan(p.x, p.y);
    engine.step();
    EXPECT_EQ(bought(), before + 1);
    engine.stepSeconds(0.45);
    EXPECT_EQ(bought(), before + 1);
    engine.stepSeconds(0.1);
    EXPECT_EQ(bought(), before + 2);
}

TEST_F(PartyPanel, HoldingStopsAtHeroLevelTwo)
{
    GameData& data = freshGame();
    data.currCoin = HugeNumber(1000000L);
    open();
    engine.step();
    pressLevelUp(party->heroRow());
    // Even with a million coins, the hold stops once the hero reaches level 2.
    engine.stepSeconds(2);
    EXPECT_EQ(data.heroLv, 2);
    EXPECT_TRUE(showsPicture(party->heroRow().levelUpSprite, "UI/shop/btn_lvup_off.png"));
    // A new press goes on.
    const Vec2 p = levelUpPoint(party->heroRow());
    // After a fresh release and press, 0.6 s gives the purchase at once plus one after the 0.5 s
    // wait: level 4.
    engine.touchEnded(p.x, p.y);
    engine.touchBegan(p.x, p.y);
    engine.stepSeconds(0.6);
    EXPECT_EQ(data.heroLv, 4);
}

TEST_F(PartyPanel, HeldButtonResumesWhenCoinsCoverThePriceAgain)
{
    GameData& data = freshGame();
    data.heroLv = 5;
    data.recalculate();
    // The coins cover one level only; after it the button shows locked while the finger stays
    // down.
    data.currCoin = data.heroLvUpCost;
    open();
    engine.step();
    pressLevelUp(party->heroRow());
    engine.stepSeconds(1);
    EXPECT_EQ(data.heroLv, 6);
    EXPECT_TRUE(party->heroRow().levelUpLockedButton->isVisible());
    // Once coins cover the price again, the finger still held buys more without a new press.
    data.currCoin = HugeNumber(std::string("1000000000"));
    engine.stepSeconds(0.6);
    EXPECT_GT(data.heroLv, 6);
}

}  // namespace
