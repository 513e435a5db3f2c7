/*
 * Checks the inventory panel: which item rows show, where they stack in the scroll list, how a
 * level won while the panel is open joins on the next frame, and the effect text for each item and
 * level. Tests set item levels on a fresh game state first. open then builds the list, lays the
 * items out once and runs a scene whose every frame calls refresh, so later changes to GameData
 * show after one engine step. The panel gets no touches.
 */
#include "tests/game/ui/PanelHarness.h"

#include "game/state/GameData.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/InventoryContent.h"
#include "game/ui/ItemEffectText.h"

USING_NS_CC;

namespace {

class ItemPanel : public zgtest::PanelFixture
{
protected:
    void open()
    {
        list = makeList(500);
        items = InventoryContent::create(list);
        list->setContainer(items);
        // As the play scene does when the panel opens.
        items->layoutItems();
        // Empty touch handlers, since this panel is driven only by its per-frame refresh.
        runPanel(list, {[](Touch*) {}, [](Touch*) {}, [](Touch*) {}}, [this](float) { items->refresh(); });
        // One step runs a first refresh before any check.
        engine.step();
    }

    extension::ScrollView* list = nullptr;
    InventoryContent* items = nullptr;
};

struct LayoutCase {
    const char* name;
    std::vector<int> owned;
};

class ItemLayout : public ItemPanel, public ::testing::WithParamInterface<LayoutCase>
{};

// Owned items stack 135 apart, the lowest item on top; the rest hide.
TEST_P(ItemLayout, OwnedItemsStackFromTheTop)
{
    GameData& data = freshGame();
    for (int item : GetParam().owned)
        data.itemLv[item] = 1 + item;
    open();
    const int n = static_cast<int>(GetParam().owned.size());
    EXPECT_EQ(items->getShownCount(), n);
    // The content width is fixed at 580, and its height is 135 per owned item, so none owned gives
    // zero height.
    EXPECT_EQ(list->getContentSize(), Size(580, 135.0f * n));
    // place counts down from n, so the lowest owned index ends at the top. For {3, 7}, item 3 sits
    // at y 135 and item 7 at y 0.
    int place = n;
    // Every index is visited, so each unowned item's row must be hidden.
    for (int item = 0; item < itemCount; ++item) {
        const bool owned = data.itemLv[item] > 0;
        EXPECT_EQ(items->getRowNode(item)->isVisible(), owned) << item;
        if (owned) {
            EXPECT_EQ(items->getRowNode(item)->getPosition(), Vec2(0, 135.0f * --place)) << item;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Owned, ItemLayout,
                         ::testing::Values(LayoutCase{"none", {}}, LayoutCase{"threeAndSeven", {3, 7}},
                                           LayoutCase{"firstAndLast", {0, 23}},
                                           LayoutCase{"spread", {1, 2, 9, 16, 22}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ItemPanel, ItemsThreeAndSeven)
{
    GameData& data = freshGame();
    data.itemLv[Item::CompanionFrequency] = 1;
    data.itemLv[Item::MonsterAttackCut] = 2;
    open();
    // Levels 1 and 2 differ, but only ownership decides the place: 270 tall, item 3 above item 7.
    EXPECT_EQ(items->getRowNode(3)->getPosition(), Vec2(0, 135));
    EXPECT_EQ(items->getRowNode(7)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getContentSize(), Size(580, 270));
}

// A new item shows on the next frame; the rows below it move down.
TEST_F(ItemPanel, ItemWonWhileOpenJoinsOnTheNextFrame)
{
    GameData& data = freshGame();
    data.itemLv[Item::CompanionFrequency] = 1;
    data.itemLv[Item::MonsterAttackCut] = 1;
    open();
    // The offset is read before the new item joins; the content grows by 135 and the offset drops
    // by 135, so the rows already shown keep their screen place.
    const float offset = list->getContentOffset().y;
    data.itemLv[Item::SummonRecovery] = 1;
    // Right after the level changes nothing has moved; only the next frame's refresh shows the
    // row.
    EXPECT_FALSE(items->getRowNode(5)->isVisible());
    engine.step();
    EXPECT_TRUE(items->getRowNode(5)->isVisible());
    EXPECT_EQ(items->getRowNode(3)->getPosition(), Vec2(0, 270));
    EXPECT_EQ(items->getRowNode(5)->getPosition(), Vec2(0, 135));
    EXPECT_EQ(items->getRowNode(7)->getPosition(), Vec2(0, 0));
    EXPECT_EQ(list->getContentSize().height, 405);
    EXPECT_EQ(list->getContentOffset().y, offset - 135);
    // The name gets three spaces and the bracketed level, which CustomLabel shows highlighted
    // without its brackets.
    EXPECT_EQ(items->getNameLabel(5)->getText(), itemNames[5] + "   [Lv.1]");
}

struct TextCase {
    int item;
    int level;
    const char* text;
};

class ItemTexts : public ::testing::TestWithParam<TextCase>
{};

// Percentages are level × rate × 100 in double precision, truncated.
TEST_P(ItemTexts, EffectLine)
{
    // itemEffectText is a free function of item and level, so these cases need no scene.
    EXPECT_EQ(itemEffectText(GetParam().item, GetParam().level), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Effects, ItemTexts,
    ::testing::Values(TextCase{0, 1, "勇者和战士的攻击力增加 50%"},
                      // 3 × 0.3 × 100 is just below 90.
                      TextCase{1, 3, "勇者和战士的HP增加 89%"}, TextCase{1, 7, "勇者和战士的HP增加 210%"},
                      TextCase{2, 3, "强化勇者的召唤率增加 15%"},
                      // Also just below the whole number.
                      TextCase{3, 29, "战士的出现速度增加 57%"}, TextCase{4, 11, "勇者和战士的移动速度增加 32%"},
                      TextCase{7, 7, "怪物攻击力减少 35%"}, TextCase{9, 4, "狮鹫时间增加 4秒"},
                      TextCase{13, 12, "奥丁时间增加 12秒"}, TextCase{16, 2, "点击时勇者召唤数增加 2人"},
                      TextCase{19, 3, "强化召唤魔狼 30%"}, TextCase{23, 0, "召唤战士时所需的金币减少 0%"}),
    [](const auto& info) {
        // Names such as item1Level3 keep each case's test name unique, since the item and level
        // together differ in every case.
        return "item" + std::to_string(info.param.item) + "Level" + std::to_string(info.param.level);
    });

TEST_F(ItemPanel, RowsShowNameLevelAndEffect)
{
    GameData& data = freshGame();
    data.itemLv[Item::HeroesPerTap] = 2;
    open();
    EXPECT_EQ(items->getNameLabel(16)->getText(), itemNames[16] + "   [Lv.2]");
    EXPECT_EQ(items->getEffectLabel(16)->getString(), "点击时勇者召唤数增加 2人");
    // Rows not shown are kept up to date too.
    EXPECT_EQ(items->getNameLabel(0)->getText(), itemNames[0] + "   [Lv.0]");
    // A level raised while the panel is open reaches the effect text after one frame.
    data.itemLv[Item::HeroesPerTap] = 3;
    engine.step();
    EXPECT_EQ(items->getEffectLabel(16)->getString(), "点击时勇者召唤数增加 3人");
}

}  // namespace
