/*
 * Checks the shop list that ShopContent builds: where its rows stand, what each row shows for a
 * given save, the effect texts for each magic and summon level, when buying is allowed, and what a
 * purchase, a held level-up and the tower reset change in GameData and in storage. Each fixture
 * test edits the data from freshGame() first, calls recalculate() where derived values and prices
 * must follow, sets the coins, and only then opens the panel. open() places the shop in a scroll
 * view and routes the harness's touches and per-frame update to it. Taps go through that path
 * after scrollTo brings the row into view, while some tests call buyMagic and buySummon directly.
 */
#include "tests/game/ui/PanelHarness.h"

#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/ShopContent.h"
#include "game/ui/ShopEffectTexts.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

class ShopPanel : public zgtest::PanelFixture
{
protected:
    // The three lambdas pass began, moved and ended touches to the shop and the last one drives
    // its update. The step after runPanel runs one frame before any test reads a row.
    void open()
    {
        list = makeList(600);
        shop = ShopContent::create();
        list->setContainer(shop);
        list->setContentSize(Size(640, ShopContent::contentHeight));
        runPanel(list,
                 {[this](Touch* t) { shop->touchBegan(t); }, [this](Touch* t) { shop->touchMoved(t); },
                  [this](Touch* t) { shop->touchEnded(t); }},
                 [this](float dt) { shop->update(dt); });
        engine.step();
    }

    // Brings a row into the view, so its buttons can be touched.
    void scrollTo(const ShopContent::Row& row)
    {
        // An offset of 100 minus the row's y puts the row's origin 100 above the view's bottom.
        // For magic row 0 at 3330 that is an offset of -3230, and for the reset row at 100 it is
        // 0. The false sets the offset without animation.
        list->setContentOffset(Vec2(0, 100 - row.rowNode->getPosition().y), false);
    }

    void tapOn(const Node* button)
    {
        // The step after the tap lets the shop act on it before the test checks the data.
        const Vec2 p = screenPoint(button);
        engine.tap(p.x, p.y);
        engine.step();
    }

    extension::ScrollView* list = nullptr;
    ShopContent* shop = nullptr;
};

// From the top: magics 0 to 11, summons 0 to 4, then the tower reset.
TEST_F(ShopPanel, RowsStandInAFixedList)
{
    freshGame();
    open();
    // Rows are 190 apart with no gap between the sections: magic 11 sits at 3330 - 2090 = 1240,
    // summon 0 follows at 1050, summon 4 is at 1050 - 760 = 290, and the reset is one step lower
    // at 100.
    for (int magic = 0; magic < 12; ++magic)
        EXPECT_EQ(shop->magicRow(magic).rowNode->getPosition(), Vec2(0, 3330.0f - 190 * magic)) << magic;
    for (int summon = 0; summon < summonCount; ++summon)
        EXPECT_EQ(shop->summonRow(summon).rowNode->getPosition(), Vec2(0, 1050.0f - 190 * summon)) << summon;
    EXPECT_EQ(shop->magicRow(ShopContent::resetMagic).rowNode->getPosition(), Vec2(0, 100));
}

struct RowLook {
    std::string name;
    bool descriptionShown;
    bool requirementShown;
    bool effectsShown;
};

TEST_F(ShopPanel, FreshGameShowsWhatIsOpenAndHidesTheRest)
{
    freshGame();
    open();
    // A row counts as showing its effects only when the current label, the next label and the
    // arrow between them are all visible.
    auto look = [](const ShopContent::Row& row) {
        return RowLook{row.nameLabel->getText(), row.descriptionLabel->isVisible(), row.requirementLabel->isVisible(),
                       row.currentEffectLabel->isVisible() && row.nextEffectLabel->isVisible() &&
                           row.arrow->isVisible()};
    };
    struct Case {
        const ShopContent::Row& row;
        RowLook expected;
    };
    // Hidden rows keep only their price. The name becomes the placeholder, and the description,
    // requirement and effects are all hidden.
    const Case cases[] = {
        {shop->magicRow(0), {"勇者之魂   [Lv.0]", true, false, true}},
        {shop->magicRow(1), {"?????", false, false, false}},
        {shop->magicRow(2), {"?????", false, false, false}},
        {shop->magicRow(3), {"卡涅菲尔   [Lv.0]", true, false, true}},
        {shop->magicRow(11), {"同伴之绊   [Lv.0]", true, false, true}},
        // The reset has a bare name and no effects.
        {shop->magicRow(12), {"灵魂反转", true, false, false}},
        // Hero level 1 is below the first summon's 30: requirement in red.
        {shop->summonRow(0), {"召唤狮鹫   [Lv.0]", true, true, true}},
        {shop->summonRow(1), {"?????", false, false, false}},
        {shop->summonRow(4), {"?????", false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.name);
        const RowLook got = look(c.row);
        EXPECT_EQ(got.name, c.expected.name);
        EXPECT_EQ(got.descriptionShown, c.expected.descriptionShown);
        EXPECT_EQ(got.requirementShown, c.expected.requirementShown);
        EXPECT_EQ(got.effectsShown, c.expected.effectsShown);
        // Prices show on every row, and nothing is affordable without coins.
        EXPECT_TRUE(c.row.priceDigits[0]->isVisible());
        EXPECT_FALSE(c.row.buyButton->isVisible());
    }
    EXPECT_EQ(shop->summonRow(0).requirementLabel->getColor(), Color3B(255, 0, 0));
    // The reset's first price digit label holds the plain text 200.
    EXPECT_EQ(shop->magicRow(12).priceDigits[0]->getString(), "200");
}

// One row of the effect table, with the current and next texts expected for a level and, for
// summons, an item level.
struct EffectCase {
    const char* name;
    bool summon;
    int index;
    int level;
    int itemLevel;
    const char* current;
    const char* next;
};

class ShopEffects : public ::testing::TestWithParam<EffectCase>
{};

TEST_P(ShopEffects, NowAndNext)
{
    const EffectCase& c = GetParam();
    // summon decides which function is called; itemLevel only ever reaches summonEffectTexts.
    const EffectTexts texts =
        c.summon ? summonEffectTexts(c.index, c.level, c.itemLevel) : magicEffectTexts(c.index, c.level);
    EXPECT_EQ(texts.current, c.current);
    EXPECT_EQ(texts.next, c.next);
}

// Magic 0 adds 2 per level from 5, so level 3 gives 5 + 2·3 = 11 with 13 next. The save point at
// level 2 shows 21 floors with 31 next. Summons at level 0 show 0 now and their level-1 values as
// next, and two values are joined by a newline. In this table item level 2 raises level-1 values
// by a tenth: the griffin's 30% and 50% become 33% and 55%, and the wyvern's 50 and 10 become 55
// and 11. Each test is named after its case.
INSTANTIATE_TEST_SUITE_P(
    Texts, ShopEffects,
    ::testing::Values(
        EffectCase{"heroCap0", false, 0, 0, 0, "5", "7"}, EffectCase{"heroCap3", false, 0, 3, 0, "11", "13"},
        EffectCase{"savePoint2", false, 1, 2, 0, "21层", "31层"}, EffectCase{"magic2Zero", false, 2, 0, 0, "0%", "3%"},
        EffectCase{"magic2Four", false, 2, 4, 0, "6%", "7%"}, EffectCase{"magic3One", false, 3, 1, 0, "10%", "12%"},
        EffectCase{"magic4Zero", false, 4, 0, 0, "2.0%", "4.0%"},
        EffectCase{"magic4Three", false, 4, 3, 0, "5.0%", "5.5%"}, EffectCase{"magic5Zero", false, 5, 0, 0, "0%", "3%"},
        EffectCase{"magic6Zero", false, 6, 0, 0, "130%", "135%"},
        EffectCase{"magic6Two", false, 6, 2, 0, "137%", "139%"}, EffectCase{"magic7Zero", false, 7, 0, 0, "0%", "3%"},
        EffectCase{"magic9Three", false, 9, 3, 0, "20%", "25%"},
        EffectCase{"magic10Zero", false, 10, 0, 0, "2%", "10%"},
        EffectCase{"magic10Two", false, 10, 2, 0, "60%", "110%"}, EffectCase{"magic11One", false, 11, 1, 0, "2%", "3%"},
        EffectCase{"griffinZero", true, 0, 0, 0, "0%\n0%", "30%\n50%"},
        EffectCase{"griffinItem", true, 0, 1, 2, "33%\n55%", "36%\n66%"},
        EffectCase{"wolf", true, 1, 2, 1, "121%", "132%"}, EffectCase{"krakenZero", true, 2, 0, 0, "0%", "40%"},
        EffectCase{"kraken", true, 2, 3, 0, "46%", "49%"},
        // 56.1 and 12.1 print without decimals.
        EffectCase{"wyvern", true, 3, 1, 2, "55\n11/秒", "56\n12/秒"},
        EffectCase{"wyvernZero", true, 3, 0, 0, "0\n0/秒", "50\n10/秒"},
        EffectCase{"odin", true, 4, 1, 0, "20%", "25%"}),
    [](const auto& info) { return std::string(info.param.name); });

// Levels set in GameData reach the rows through the same texts. Summon row 3 at level 1 with item
// level 2 matches the table's wyvern case, and magic row 6 at level 2 matches its 137% and 139%.
TEST_F(ShopPanel, RowsShowTheirEffectsAndUseTheSummonsItem)
{
    GameData& data = freshGame();
    data.summonLv[Summon::HeroSwarm] = 1;
    data.itemLv[Item::HeroSwarmPower] = 2;
    data.magicLv[Magic::CriticalDamage] = 2;
    open();
    EXPECT_EQ(shop->summonRow(3).currentEffectLabel->getText(), "55\n11/秒");
    EXPECT_EQ(shop->summonRow(3).nextEffectLabel->getText(), "56\n12/秒");
    // The newline in the text makes the label lay out two lines.
    EXPECT_EQ(shop->summonRow(3).currentEffectLabel->getLines().size(), 2u);
    EXPECT_EQ(shop->magicRow(6).currentEffectLabel->getText(), "137%");
    EXPECT_EQ(shop->magicRow(6).nextEffectLabel->getText(), "139%");
}

struct SavePointCase {
    const char* name;
    int level;
    int topFloor;
    bool buyable;
    const char* requirement;
};

// Combines the shop fixture with a table parameter, so each case opens its own panel.
class ShopSavePoint : public ShopPanel, public ::testing::WithParamInterface<SavePointCase>
{};

// The save point at level L needs a top floor of 10 L + 21.
TEST_P(ShopSavePoint, NeedsTheFloorItNames)
{
    GameData& data = freshGame();
    // Magic 0 at level 1 is what opens the save point's row, and the large coin amount below keeps
    // price from being what locks it.
    data.magicLv[Magic::HeroCap] = 1;
    data.magicLv[Magic::SavePoint] = GetParam().level;
    data.currTopFloor = GetParam().topFloor;
    // Runs after the levels and the floor are set so the derived values follow them, and before
    // the coins, which it must not override.
    data.recalculate();
    data.currCoin = HugeNumber(std::string("100000000000"));
    open();
    const ShopContent::Row& row = shop->magicRow(1);
    EXPECT_EQ(row.requirementLabel->getString(), GetParam().requirement);
    EXPECT_EQ(row.requirementLabel->isVisible(), !GetParam().buyable);
    // Rows not yet bought use the buy button and its locked twin; bought rows use the level-up
    // sprite and its locked button. The casts give the conditional operator a common Node* type.
    const bool bought = GetParam().level > 0;
    EXPECT_EQ((bought ? row.levelUpSprite : static_cast<Node*>(row.buyButton))->isVisible(), GetParam().buyable);
    EXPECT_EQ((bought ? static_cast<Node*>(row.levelUpLockedButton) : row.buyLockedButton)->isVisible(),
              !GetParam().buyable);
}

// Level 0 needs floor 21 and level 2 needs 10·2 + 21 = 41. Each pair checks one floor below and
// the floor itself, so reaching the floor is enough.
INSTANTIATE_TEST_SUITE_P(Floors, ShopSavePoint,
                         ::testing::Values(SavePointCase{"firstBelowTheFloor", 0, 20, false, "＊最上层21以上"},
                                           SavePointCase{"firstOnTheFloor", 0, 21, true, "＊最上层21以上"},
                                           SavePointCase{"thirdBelowTheFloor", 2, 40, false, "＊最上层41以上"},
                                           SavePointCase{"thirdOnTheFloor", 2, 41, true, "＊最上层41以上"}),
                         zgtest::RowName());

struct SummonLockCase {
    const char* name;
    int summon;
    int heroLevel;
    int previousSummonLevel;
    bool buyable;
};

class ShopSummonLock : public ShopPanel, public ::testing::WithParamInterface<SummonLockCase>
{};

TEST_P(ShopSummonLock, OpensWithTheHeroLevelAndThePreviousSummon)
{
    const SummonLockCase& c = GetParam();
    GameData& data = freshGame();
    data.heroLv = c.heroLevel;
    // Summon 0 has no summon before it, so previousSummonLevel is ignored for it.
    if (c.summon > 0)
        data.summonLv[c.summon - 1] = c.previousSummonLevel;
    data.recalculate();
    data.currCoin = HugeNumber(std::string("1000000000000000000000000"));
    open();
    const ShopContent::Row& row = shop->summonRow(c.summon);
    EXPECT_EQ(row.buyButton->isVisible(), c.buyable);
    EXPECT_EQ(row.buyLockedButton->isVisible(), !c.buyable);
}

// Summon 0 opens at hero level 30, summon 1 at 70 once summon 0 has a level, and summon 4 at 300.
// Each bound is checked one below and at itself.
INSTANTIATE_TEST_SUITE_P(Levels, ShopSummonLock,
                         ::testing::Values(SummonLockCase{"firstHeroTooLow", 0, 29, 0, false},
                                           SummonLockCase{"firstHeroHighEnough", 0, 30, 0, true},
                                           SummonLockCase{"secondPreviousNotBought", 1, 70, 0, false},
                                           SummonLockCase{"secondHeroTooLow", 1, 69, 1, false},
                                           SummonLockCase{"secondOpen", 1, 70, 1, true},
                                           SummonLockCase{"lastOpen", 4, 300, 1, true},
                                           SummonLockCase{"lastHeroTooLow", 4, 299, 1, false}),
                         zgtest::RowName());

TEST_F(ShopPanel, TooFewCoinsBuyNothing)
{
    GameData& data = freshGame();
    // Hero level 300 is far above summon 0's bound of 30.
    data.heroLv = 300;
    data.recalculate();
    // One coin short of magic 0's price. It is set after recalculate so it is measured against the
    // price the shop charges.
    data.currCoin = data.magicPrice[0] - HugeNumber(1L);
    // The stored coin text is read before the panel opens, so the last check shows that the failed
    // purchases wrote nothing.
    const std::string stored = storedText(CURR_COIN_KEY);
    open();
    // Called directly rather than through touches, so button visibility plays no part.
    shop->buyMagic(0);
    shop->buySummon(0);
    shop->buyMagic(ShopContent::resetMagic);
    EXPECT_EQ(data.magicLv[Magic::HeroCap], 0);
    EXPECT_EQ(data.summonLv[Summon::CompanionRush], 0);
    EXPECT_FALSE(data.towerReset);
    EXPECT_EQ(data.heroLv, 300);
    EXPECT_EQ((data.magicPrice[0] - HugeNumber(1L)).toString(), data.currCoin.toString());
    EXPECT_EQ(storedText(CURR_COIN_KEY), stored);
}

TEST_F(ShopPanel, BuyingChangesCoinsLevelPriceAndStoreAtOnce)
{
    GameData& data = freshGame();
    data.heroLv = 30;
    data.recalculate();
    const HugeNumber magicPrice = data.magicPrice[0];
    const HugeNumber summonPrice = data.summonPrice[0];
    // Exactly enough for both purchases: the coins drop to the summon's price after the first and
    // to 0 after the second.
    data.currCoin = magicPrice + summonPrice;
    open();
    // The row is scrolled into view and a frame runs before the tap, since a row out of sight
    // can't be pressed.
    scrollTo(shop->magicRow(0));
    engine.step();
    tapOn(shop->magicRow(0).buyButton);
    EXPECT_EQ(data.magicLv[Magic::HeroCap], 1);
    // Level 1 of magic 0 gives the cap of 5 + 2 = 7 from the effect table, and the price grows by
    // a factor of 3.7. The level and the coins are already in storage right after the tap.
    EXPECT_EQ(data.heroCap, 7);
    EXPECT_EQ(data.magicPrice[0].toString(), (magicPrice * 3.7f).toString());
    EXPECT_EQ(data.currCoin.toString(), summonPrice.toString());
    EXPECT_EQ(storedInt(indexedSaveKey(MAGIC_LV_KEY, 0)), 1);
    EXPECT_EQ(storedText(CURR_COIN_KEY), summonPrice.toString());
    EXPECT_EQ(shop->magicRow(0).currentEffectLabel->getText(), "7");
    // The next frame opens the save point's row.
    EXPECT_EQ(shop->magicRow(1).nameLabel->getText(), "记录点   [Lv.0]");

    scrollTo(shop->summonRow(0));
    engine.step();
    tapOn(shop->summonRow(0).buyButton);
    EXPECT_EQ(data.summonLv[Summon::CompanionRush], 1);
    EXPECT_EQ(data.currCoin.toString(), "0");
    // Summon 0's price grows by a factor of 2.4 on the purchase, and the purchase also reveals
    // summon 1's name.
    EXPECT_EQ(data.summonPrice[0].toString(), (summonPrice * 2.4f).toString());
    EXPECT_EQ(storedInt(indexedSaveKey(SUMMON_LV_KEY, 0)), 1);
    EXPECT_EQ(storedText(CURR_COIN_KEY), "0");
    EXPECT_EQ(shop->summonRow(1).nameLabel->getText(), "召唤魔狼   [Lv.0]");
}

// The army is rebuilt once a hold ends, and at once after a tap.
TEST_F(ShopPanel, HoldingRebuildsTheArmyOnlyWhenReleased)
{
    GameData& data = freshGame();
    data.heroLv = 20;
    // HitPoints at level 1 makes row 9 a bought row, so the press lands on its level-up sprite
    // rather than a buy button.
    data.magicLv[Magic::HitPoints] = 1;
    data.recalculate();
    data.currCoin = HugeNumber(std::string("1000000000000000"));
    open();
    scrollTo(shop->magicRow(9));
    engine.step();
    const std::string hpBefore = data.heroHP.toString();
    const Vec2 p = screenPoint(shop->magicRow(9).levelUpSprite);
    engine.touchBegan(p.x, p.y);
    engine.step();
    // The press alone buys a level at once; holding 0.6 s longer adds one more level.
    EXPECT_EQ(data.magicLv[Magic::HitPoints], 2);
    engine.stepSeconds(0.6);
    EXPECT_EQ(data.magicLv[Magic::HitPoints], 3);
    // While the finger stays down, the hero's HP keeps its old value despite two new levels.
    EXPECT_EQ(data.heroHP.toString(), hpBefore);
    engine.touchEnded(p.x, p.y);
    // No frame runs between the release and this check, so the rebuild happens in the release
    // handling itself. The result matches a fresh calculation for hero level 20.
    EXPECT_EQ(data.heroHP.toString(), data.calcHeroHP(20).toString());
    EXPECT_NE(data.heroHP.toString(), hpBefore);

    const std::string attackBefore = data.heroAttack.toString();
    scrollTo(shop->magicRow(10));
    engine.step();
    // Attack is still at level 0, so its row shows the buy button, and a plain tap rebuilds the
    // attack value at once.
    tapOn(shop->magicRow(10).buyButton);
    EXPECT_EQ(data.magicLv[Magic::Attack], 1);
    EXPECT_NE(data.heroAttack.toString(), attackBefore);
    EXPECT_EQ(data.heroAttack.toString(), data.calcHeroAttack(20).toString());
}

TEST_F(ShopPanel, TowerResetClearsTheClimbAndKeepsTheRest)
{
    GameData& data = freshGame();
    data.tuFinished = true;
    data.heroLv = 420;
    data.topTower = 3;
    data.currTower = 2;
    data.currTopFloor = 57;
    // Every magic except the last gets a distinct nonzero level, and the summon timers differ by
    // index, so each value checked later has its own expected number.
    for (int i = 0; i < magicCount - 1; ++i)
        data.magicLv[i] = i + 1;
    for (int i = 0; i < summonCount; ++i) {
        data.summonLv[i] = 2;
        data.summonCooldown[i] = 30.0f + i;
        data.summonActive[i] = 5.0f + i;
    }
    for (int i = 0; i < jobCount; ++i)
        data.soldierLv[i] = 10 + i;
    for (int i = 0; i < itemCount; ++i)
        data.itemLv[i] = i % 3;
    data.movieAdsHeroLv = 4;
    data.totalClearTower = 3;
    data.totalSummonHero = 12345;
    data.allRdTotalCoin = HugeNumber(std::string("987654321"));
    data.towerTotalCoin = HugeNumber(std::string("55555"));
    data.allRdTotalPlayTime = 7200;
    // Derived values follow these levels before the reset, and the coins are set afterwards.
    data.recalculate();
    data.currCoin = HugeNumber(std::string("30000000000"));
    open();
    scrollTo(shop->magicRow(ShopContent::resetMagic));
    engine.step();
    tapOn(shop->magicRow(ShopContent::resetMagic).buyButton);

    EXPECT_TRUE(data.towerReset);
    // The coins go to zero, not less the price.
    EXPECT_EQ(data.currCoin.toString(), "0");
    EXPECT_EQ(storedText(CURR_COIN_KEY), "0");
    // Magics, summons and soldiers go back to 0 both in memory and in storage. Summon timers,
    // items and the lifetime totals below keep their values.
    for (int i = 0; i < magicCount; ++i) {
        EXPECT_EQ(data.magicLv[i], 0);
        EXPECT_EQ(storedInt(indexedSaveKey(MAGIC_LV_KEY, i)), 0);
    }
    for (int i = 0; i < summonCount; ++i) {
        EXPECT_EQ(data.summonLv[i], 0);
        EXPECT_EQ(storedInt(indexedSaveKey(SUMMON_LV_KEY, i)), 0);
        EXPECT_EQ(data.summonCooldown[i], 30.0f + i);
        EXPECT_EQ(data.summonActive[i], 5.0f + i);
    }
    for (int i = 0; i < jobCount; ++i) {
        EXPECT_EQ(data.soldierLv[i], 0);
        EXPECT_EQ(storedInt(indexedSaveKey(SOLDIER_LV_KEY, i)), 0);
    }
    for (int i = 0; i < itemCount; ++i)
        EXPECT_EQ(data.itemLv[i], i % 3);
    EXPECT_EQ(data.heroLv, 1);
    EXPECT_EQ(storedInt(HERO_LV_KEY), 1);
    EXPECT_EQ(data.topTower, 0);
    EXPECT_EQ(storedInt(TOP_TOWER_KEY), 0);
    EXPECT_EQ(data.currTower, 0);
    EXPECT_EQ(storedInt(CURR_TOWER_KEY), 0);
    EXPECT_EQ(data.currTopFloor, 1);
    EXPECT_EQ(storedInt(CURR_TOP_FLOOR_KEY), 1);
    EXPECT_EQ(data.movieAdsHeroLv, 4);
    EXPECT_EQ(data.totalClearTower, 3);
    EXPECT_EQ(data.totalSummonHero, 12345);
    EXPECT_EQ(data.allRdTotalCoin.toString(), "987654321");
    EXPECT_EQ(data.towerTotalCoin.toString(), "55555");
    EXPECT_EQ(data.allRdTotalPlayTime, 7200);
    // Derived values follow the reset levels.
    // The running summon 3 still lends its 45 heroes.
    EXPECT_EQ(data.heroCap, 50);
    EXPECT_EQ(data.savePointFloor, 1);
    EXPECT_EQ(data.heroLvUpCost.toString(), data.calcHeroLvUpCost(1).toString());
    // Magic 0's price returns to its base value along with its level.
    EXPECT_EQ(data.magicPrice[0].toString(), magicBasePrice[0]);

    // A 1 s fade to the tower selection.
    Scene* shopScene = Director::getInstance()->getRunningScene();
    // Halfway through the fade the shop is still running; after 1.1 s in all, the selection scene
    // has replaced it.
    engine.stepSeconds(0.5);
    EXPECT_NE(Director::getInstance()->getRunningScene()->getName(), "SelectScene");
    engine.stepSeconds(0.6);
    Scene* now = Director::getInstance()->getRunningScene();
    EXPECT_NE(now, shopScene);
    EXPECT_EQ(now->getName(), "SelectScene");
}

}  // namespace
