// Where the play scene puts things on the phone and on the tall phone.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "game/state/GameTables.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/InfoBar.h"
#include "game/world/Tower.h"

#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

// One screen shape, set through the fixture's profile.
struct ScreenCase {
    const char* profile;
    float height;       // visible height in design points
    float towerMargin;  // room above and below the floors in the tower view
};

// The tall phone is 176 points higher than the phone, and its tower margin is 170 larger.
const ScreenCase screenCases[] = {
    {"phone", 960, 890},
    {"tall", 1136, 1060},
};

class PlaySceneLayout : public SceneTest, public ::testing::WithParamInterface<ScreenCase>
{
protected:
    std::string profile() const override { return GetParam().profile; }
};

TEST_P(PlaySceneLayout, TowerViewHeaderAndFooterStandWhereTheScreenSays)
{
    const ScreenCase& c = GetParam();
    skipTutorial();
    enter();
    ASSERT_FLOAT_EQ(screenTopRight.y, c.height);

    const float floors = static_cast<float>(towerFloors[data().currTower]);
    // Each floor takes 187 points; a 50-floor tower on the phone gives 50 × 187 + 890 = 10240.
    EXPECT_FLOAT_EQ(scene->towerScrollView->getContentSize().height, floors * 187 + c.towerMargin);
    EXPECT_EQ(scene->towerScrollView->getContentOffset(), Vec2::ZERO) << "the tower shows its bottom";
    EXPECT_EQ(scene->towerScrollView->getViewSize(), Size(640, c.height));

    // The summon buttons hang from the header bar's top, right-aligned 6 short
    // of the 640-point screen's edge (the bar's middle + 320 would touch it), 72 apart.
    for (int i = 0; i < GameScene::summonCount; ++i) {
        const Vec2 at = worldOf(scene->summonButtons[i]);
        // Right-aligned at 634 and stepping left 72 per button: 634, 562, 490 for buttons 0 to 2.
        EXPECT_FLOAT_EQ(at.x, 640 - 6 - 72 * i) << "summon " << i;
        EXPECT_FLOAT_EQ(at.y, c.height - 50) << "summon " << i;
        EXPECT_EQ(worldOf(scene->summonLockSprites[i]), at);
    }
    // The menu button sits 280 right of the screen's middle and 25 below its top.
    EXPECT_EQ(worldOf(scene->menuButton), Vec2(320 + 280, c.height - 25));

    // The footer does not move with the screen height: it stands on the bottom edge.
    const float footerHeight = Sprite::create("UI/bg_foot.png")->getContentSize().height;
    // The buttons sit 5 points above the footer's height measured from -470, the same y on every
    // screen height.
    const float buttonY = -470 + footerHeight + 5;
    EXPECT_EQ(worldOf(scene->partyButton), Vec2(110, buttonY));
    EXPECT_EQ(worldOf(scene->magicButton), Vec2(320, buttonY));
    EXPECT_EQ(worldOf(scene->statusButton), Vec2(530, buttonY));
    EXPECT_EQ(worldOf(scene->closeButton), Vec2(580, footerHeight));
    for (Node* panel : {static_cast<Node*>(scene->partyPanel), scene->magicPanel}) {
        EXPECT_EQ(panel->getPosition(), Vec2(0, -470));
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(panel->getBoundingBox().size, Size(640, footerHeight));
    }
    // The magic list, once built, shows its top.
    scene->magicList();
    // 561 − 3710 = −3149, the offset that shows the list's top.
    EXPECT_FLOAT_EQ(scene->magicScrollView->getContentOffset().y, 561 - 3710);
    EXPECT_EQ(worldOf(scene->infoBar), Vec2(0, c.height));
}

INSTANTIATE_TEST_SUITE_P(Screens, PlaySceneLayout, ::testing::ValuesIn(screenCases),
                         [](const auto& info) { return std::string(info.param.profile); });

// A coin count is shown as groups of digits, each group followed by a unit picture named by its
// suffix.
struct CoinCase {
    const char* name;
    const char* coins;
    const char* digits0;
    const char* unit0;    // empty: no unit picture
    const char* digits1;  // empty: second group hidden
    const char* unit1;
};

// 12345 splits into "1" and "2345"; 100000000 gives "1" with unit _01, and its all-zero second
// group is hidden.
const CoinCase coinCases[] = {
    {"zero", "0", "0", "", "", ""},
    {"oneDigit", "5", "5", "", "", ""},
    {"twoGroups", "12345", "1", "_00", "2345", ""},
    {"topTwoOfThreeGroups", "123456789", "1", "_01", "2345", "_00"},
    {"emptySecondGroupHidden", "100000000", "1", "_01", "", ""},
};

class HeaderCoins : public SceneTest, public ::testing::WithParamInterface<CoinCase>
{};

TEST_P(HeaderCoins, GroupsFollowEachOtherWithTheirUnitsAndTheCoinSignLast)
{
    const CoinCase& c = GetParam();
    skipTutorial();
    enter();
    data().currCoin = HugeNumber(std::string(c.coins));
    frames(1);

    LabelAtlas* const* digits = scene->coinDigitLabels;
    Sprite* const* units = scene->coinUnitSprites;
    const std::string prefix = "UI/number/JP/number_coin_head_digit";
    EXPECT_EQ(digits[0]->getString(), c.digits0);
    EXPECT_TRUE(digits[0]->isVisible());
    EXPECT_EQ(units[0]->isVisible(), *c.unit0 != '\0');
    if (*c.unit0) {
        EXPECT_TRUE(shows(units[0], prefix + c.unit0 + ".png"));
    }
    EXPECT_EQ(digits[1]->isVisible(), *c.digits1 != '\0');
    if (*c.digits1) {
        EXPECT_EQ(digits[1]->getString(), c.digits1);
    }
    EXPECT_EQ(units[1]->isVisible(), *c.unit1 != '\0');

    // Position plus content width, the edge each next piece is expected to start at.
    const auto rightEdge = [](const Node* node) { return node->getPositionX() + node->getContentSize().width; };
    EXPECT_FLOAT_EQ(units[0]->getPositionX(), rightEdge(digits[0]));
    EXPECT_FLOAT_EQ(digits[1]->getPositionX(), rightEdge(units[0]));
    // The coin sign follows the last visible piece, falling back to the first digit group when no
    // other piece shows.
    const Node* last = digits[0];
    for (const Node* node : std::initializer_list<const Node*>{units[0], digits[1], units[1]})
        if (node->isVisible())
            last = node;
    EXPECT_FLOAT_EQ(scene->coinSuffixSprite->getPositionX(), rightEdge(last));
}

INSTANTIATE_TEST_SUITE_P(Values, HeaderCoins, ::testing::ValuesIn(coinCases), zgtest::RowName());

using PlaySceneHeader = SceneTest;

TEST_F(PlaySceneHeader, HeroCountStandsLeftOfTheSlashLeftOfTheCap)
{
    skipTutorial();
    enter();
    data().heroCap = 125;
    frames(1);
    EXPECT_EQ(scene->heroCapLabel->getString(), "125");
    EXPECT_EQ(scene->heroCountLabel->getString(), "0");
    // The count, the slash and the cap are chained leftwards: each piece's x is the next piece's x
    // minus that piece's width.
    EXPECT_FLOAT_EQ(scene->heroSlashSprite->getPositionX(),
                    scene->heroCapLabel->getPositionX() - scene->heroCapLabel->getContentSize().width);
    EXPECT_FLOAT_EQ(scene->heroCountLabel->getPositionX(),
                    scene->heroSlashSprite->getPositionX() - scene->heroSlashSprite->getContentSize().width);
    EXPECT_EQ(scene->towerFloorsLabel->getString(), "50");
}

}  // namespace
