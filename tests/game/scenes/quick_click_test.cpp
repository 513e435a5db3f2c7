// A click whose press and release reach the game in the same frame (a touchpad
// tap, a fast mouse): every button and the floors take it as they take a tap.
#include "tests/game/scenes/SceneFixture.h"

#include "engine/extension/ScrollView.h"
#include "game/scenes/GameScene.h"
#include "game/ui/PartyContent.h"
#include "game/ui/ShopContent.h"
#include "game/world/Tower.h"

#include <functional>

USING_NS_CC;

namespace {

// A player well into the game with coins enough for anything the test buys.
class QuickClick : public SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        skipTutorial();
        data().heroLv = 100;
        data().soldierLv[0] = 3;
        data().magicLv[0] = 2;
        data().summonLv[0] = 1;
        data().currTopFloor = 3;
        data().recalculate();
        data().currCoin = HugeNumber(std::string("1000000000000000"));
        enter();
    }

    // Press and release at one instant, then one frame.
    void quickClick(const Vec2& world)
    {
        engine->touchBegan(world.x, world.y);
        engine->touchEnded(world.x, world.y);
        frames(1);
    }

    // Scrolls the list so that the node stands in the middle of its view; its point on the screen.
    Vec2 inView(extension::ScrollView* list, const Node* node)
    {
        const Rect view = list->getViewRect();
        const float shift = view.getMidY() - worldOf(node).y;
        list->setContentOffset(list->getContentOffset() + Vec2(0, shift), false);
        frames(1);
        const Vec2 point = worldOf(node);
        EXPECT_TRUE(view.containsPoint(point));
        return point;
    }

    // Opens the party or the magic panel; the button's point on the screen.
    Vec2 openPanelAt(bool shop, const std::function<const Node*(GameScene&)>& button)
    {
        if (shop)
            scene->onMagicButton(nullptr);
        else
            scene->onPartyButton(nullptr);
        seconds(0.5);
        return inView(shop ? scene->magicScrollView : scene->partyScrollView, button(*scene));
    }
};

struct HoldButtonCase {
    const char* name;
    bool inShop;
    std::function<const Node*(GameScene&)> button;
    std::function<int(GameData&)> level;
};

class QuickClickOnHoldButton : public QuickClick, public ::testing::WithParamInterface<HoldButtonCase>
{
protected:
    Vec2 openPanel() { return openPanelAt(GetParam().inShop, GetParam().button); }
};

TEST_P(QuickClickOnHoldButton, BuysOneLevelAClick)
{
    const Vec2 button = openPanel();
    const int before = GetParam().level(data());
    for (int click = 1; click <= 3; ++click) {
        quickClick(button);
        EXPECT_EQ(GetParam().level(data()), before + click) << "click " << click;
    }
    seconds(1);
    EXPECT_EQ(GetParam().level(data()), before + 3) << "nothing stays held";
}

TEST_P(QuickClickOnHoldButton, ACancelledTouchBuysNothing)
{
    const Vec2 button = openPanel();
    const int before = GetParam().level(data());
    engine->touchBegan(button.x, button.y);
    engine->touchCancelled(button.x, button.y);
    seconds(1);
    EXPECT_EQ(GetParam().level(data()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, QuickClickOnHoldButton,
    ::testing::Values(HoldButtonCase{"hero", false, [](GameScene& s) { return s.partyList()->heroRow().levelUpSprite; },
                                     [](GameData& d) { return d.heroLv; }},
                      HoldButtonCase{"job", false, [](GameScene& s) { return s.partyList()->jobRow(0).levelUpSprite; },
                                     [](GameData& d) { return d.soldierLv[0]; }},
                      HoldButtonCase{"magic", true,
                                     [](GameScene& s) { return s.magicList()->magicRow(0).levelUpSprite; },
                                     [](GameData& d) { return d.magicLv[0]; }},
                      HoldButtonCase{"summon", true,
                                     [](GameScene& s) { return s.magicList()->summonRow(0).levelUpSprite; },
                                     [](GameData& d) { return d.summonLv[0]; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuickClick, MenuButtonsTakeIt)
{
    quickClick(worldOf(scene->partyButton));
    seconds(0.5);
    EXPECT_TRUE(scene->partyPanel->isVisible()) << "the footer's party button";

    const Vec2 recruit = inView(scene->partyScrollView, scene->partyList()->jobRow(1).buyButton);
    ASSERT_EQ(data().soldierLv[1], 0);
    quickClick(recruit);
    EXPECT_EQ(data().soldierLv[1], 1) << "a row's recruit button";
}

TEST_F(QuickClick, AFloorTakesIt)
{
    quickClick(scene->convertToWorldSpace(floorPoint(3)));
    EXPECT_FALSE(scene->tower->heroes.empty());
}

}  // namespace
