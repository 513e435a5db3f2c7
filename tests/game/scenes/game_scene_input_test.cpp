// How the play scene routes touches, the boss-down tap, cancelled touches and
// the offline-coin dialog.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "game/scenes/MovieAdsDialog.h"
#include "game/state/GameTables.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/StatusNode.h"
#include "game/world/Floor.h"
#include "game/world/Monster.h"
#include "game/world/Tower.h"

USING_NS_CC;

namespace {

// The scene's condition before the touch; enterState reaches each one through the scene's own
// buttons and calls.
enum class State { Play, PartyOpen, ItemList, StatusOpen, MovieSliding, MovieBobbing };
// Where the touch lands; pointOf turns each into a point, reading the three buttons' positions
// from the scene.
enum class Point { Floor, FooterStrip, HeaderButton, PartyButton, MovieButton };
// What the completed tap changes after touchEnded and two frames, beyond which views followed the
// touch.
enum class Effect { None, ItemListOpens, PartyOpens, StatusCloses, OfferOpens };

// One row of the routing table: heroes, towerViewOn and listsOn are read just after touchBegan,
// and effect only after the release and two frames.
struct RouteCase {
    State state;
    Point point;
    bool heroes;       // the tower summoned on the touch
    bool towerViewOn;  // the tower's scroll view still follows the touch
    bool listsOn;      // the party and magic lists still follow it
    Effect effect;     // what the finished tap did besides
};

// In these rows, an open item list leaves nothing following the touch and nothing happening, and
// an open status panel lets every point close it while both scroll views keep following.
const RouteCase routeCases[] = {
    {State::Play, Point::Floor, true, true, false, Effect::None},
    {State::Play, Point::FooterStrip, false, false, true, Effect::None},
    {State::Play, Point::HeaderButton, false, true, true, Effect::ItemListOpens},
    {State::Play, Point::PartyButton, false, true, true, Effect::PartyOpens},
    {State::PartyOpen, Point::Floor, true, true, false, Effect::None},
    {State::PartyOpen, Point::FooterStrip, false, false, true, Effect::None},
    {State::PartyOpen, Point::HeaderButton, false, true, true, Effect::ItemListOpens},
    {State::PartyOpen, Point::PartyButton, false, false, true, Effect::None},  // the button hides under the panel
    {State::ItemList, Point::Floor, false, false, false, Effect::None},
    {State::ItemList, Point::FooterStrip, false, false, false, Effect::None},
    {State::ItemList, Point::HeaderButton, false, false, false, Effect::None},
    {State::ItemList, Point::PartyButton, false, false, false, Effect::None},
    {State::StatusOpen, Point::Floor, false, true, true, Effect::StatusCloses},
    {State::StatusOpen, Point::FooterStrip, false, true, true, Effect::StatusCloses},
    {State::StatusOpen, Point::HeaderButton, false, true, true, Effect::StatusCloses},
    {State::StatusOpen, Point::PartyButton, false, true, true, Effect::StatusCloses},
    {State::MovieSliding, Point::MovieButton, false, true, false, Effect::None},         // not the button's yet
    {State::MovieBobbing, Point::MovieButton, false, false, false, Effect::OfferOpens},  // the offer takes input
};

class TouchRouting : public SceneTest, public ::testing::WithParamInterface<RouteCase>
{
protected:
    // Waits differ by state: the party panel is given 0.5 s, the item list two frames, the status
    // panel one frame, and the movie button either five frames, when its row expects it not to
    // take the touch yet, or 0.6 s, when a tap on it opens the offer.
    void enterState(State state)
    {
        switch (state) {
        case State::Play: break;
        case State::PartyOpen:
            scene->onPartyButton(nullptr);
            seconds(0.5);
            break;
        case State::ItemList:
            scene->onMenuButton(nullptr);
            frames(2);
            break;
        case State::StatusOpen:
            scene->onStatusButton(nullptr);
            frames(1);
            break;
        case State::MovieSliding:
            scene->showMovieButton();
            frames(5);
            break;
        case State::MovieBobbing:
            scene->showMovieButton();
            seconds(0.6);
            break;
        }
    }

    // The floor point is floor 3, which exists because the test sets currTopFloor to 3 before
    // entering; the footer-strip point (30, 50) is a spot near the bottom-left.
    Vec2 pointOf(Point point) const
    {
        switch (point) {
        case Point::Floor: return floorPoint(3);
        case Point::FooterStrip: return Vec2(30, 50);
        case Point::HeaderButton: return worldOf(scene->menuButton);
        case Point::PartyButton: return worldOf(scene->partyButton);
        case Point::MovieButton: return worldOf(scene->movieButton);
        }
        // Reached only for a value outside the enum.
        return Vec2::ZERO;
    }
};

TEST_P(TouchRouting, EachStateAndPointReachTheirHandlerOnly)
{
    const RouteCase& c = GetParam();
    skipTutorial();
    // Floor 3 must be built for floorPoint(3) to land on a floor.
    data().currTopFloor = 3;
    enter();
    enterState(c.state);
    const Vec2 at = pointOf(c.point);
    // Read before the touch, so the status check below runs only in rows where there was a panel
    // to close.
    const bool statusWasOpen = scene->statusNode->isVisible();

    // Routing is decided when the touch begins, so the summon and the three scroll views are
    // checked between began and ended.
    engine->touchBegan(at.x, at.y);
    EXPECT_EQ(!scene->tower->heroes.empty(), c.heroes);
    EXPECT_EQ(scene->towerScrollView->isTouchEnabled(), c.towerViewOn);
    EXPECT_EQ(scene->partyScrollView->isTouchEnabled(), c.listsOn);
    EXPECT_EQ(scene->magicScrollView->isTouchEnabled(), c.listsOn);
    engine->touchEnded(at.x, at.y);
    // Two frames let panels and the dialog that the tap opened or closed take their visible state.
    frames(2);

    // The item panel stays visible in the ItemList rows, where the tap does nothing, and opens
    // only where the row says so.
    EXPECT_EQ(scene->itemPanel->isVisible(), c.effect == Effect::ItemListOpens || c.state == State::ItemList);
    if (c.effect == Effect::PartyOpens) {
        EXPECT_TRUE(scene->partyPanel->isVisible());
    }
    if (statusWasOpen) {
        EXPECT_EQ(scene->statusNode->isVisible(), c.effect != Effect::StatusCloses);
    }
    EXPECT_EQ(scene->movieAdsDialog->isVisible(), c.effect == Effect::OfferOpens);
    if (c.effect == Effect::OfferOpens) {
        // Opening the offer stamps the whole-second wall-clock time both in the game data and
        // under the saved key, so both must match the clock read here.
        EXPECT_EQ(data().lastMovieAdsTime, static_cast<int64_t>(WallClock::now()));
        EXPECT_EQ(DataManager::loadAndDecrypt("LAST_MOVIE_ADS_TIME_KEY"),
                  std::to_string(static_cast<int64_t>(WallClock::now())));
    }
}

// Each row is named by its state and its point, as "PartyOpen_Floor".
std::string routeName(const ::testing::TestParamInfo<RouteCase>& info)
{
    // Indexed by the enum's value, so both arrays must list their names in the enums' declared
    // order.
    static const char* const states[] = {"Play", "PartyOpen", "ItemList", "StatusOpen", "MovieSliding", "MovieBobbing"};
    static const char* const points[] = {"Floor", "FooterStrip", "HeaderButton", "PartyButton", "MovieButton"};
    return std::string(states[static_cast<int>(info.param.state)]) + "_" + points[static_cast<int>(info.param.point)];
}

INSTANTIATE_TEST_SUITE_P(Table, TouchRouting, ::testing::ValuesIn(routeCases), routeName);

using PlaySceneTouch = SceneTest;

// The tutorial is still on here; setInputEnabled(true) lets the touches reach the scene anyway.
TEST_F(PlaySceneTouch, TouchEndGivesTheListsBackButNotDuringTheTutorial)
{
    data().currTopFloor = 3;
    enter();
    scene->setInputEnabled(true);
    const Vec2 floor = floorPoint(3);
    began(floor);
    ended(floor);
    EXPECT_FALSE(scene->partyScrollView->isTouchEnabled()) << "the tutorial keeps the lists still";

    skipTutorial();
    began(floor);
    ended(floor);
    EXPECT_TRUE(scene->partyScrollView->isTouchEnabled());
    EXPECT_TRUE(scene->towerScrollView->isTouchEnabled());
}

TEST_F(PlaySceneTouch, CancelledTouchEndsHoldToSummonLikeARelease)
{
    skipTutorial();
    data().currTopFloor = 3;
    enter();
    const Vec2 floor = floorPoint(3);
    // The engine is fed world coordinates, while floorPoint gives a point in the scene's space.
    const Vec2 world = scene->convertToWorldSpace(floor);
    engine->touchBegan(world.x, world.y);
    EXPECT_TRUE(scene->tower->touching);
    EXPECT_FALSE(scene->partyScrollView->isTouchEnabled());
    engine->touchCancelled(world.x, world.y);
    EXPECT_FALSE(scene->tower->touching) << "the hold ended";
    EXPECT_TRUE(scene->partyScrollView->isTouchEnabled()) << "and the lists follow touches again";
}

// Downing the boss with damage equal to its maxHp leaves it on the top floor for a tap to finish.
TEST_F(PlaySceneTouch, TapOnTheDownedBossFinishesItOnceAndSummonsNoHero)
{
    skipTutorial();
    const int last = towerFloors[0];
    data().currTopFloor = last;
    enter();
    Floor* top = scene->tower->floors[last - 1];
    ASSERT_FALSE(top->monsters.empty());
    Monster* boss = top->monsters.front();
    boss->takeDamage(boss->maxHp);
    ASSERT_TRUE(boss->isDown);
    const HugeNumber coins = data().currCoin;

    // Look at the top of the tower, as a player would.
    const Size view = scene->towerScrollView->getViewSize();
    const Size content = scene->towerScrollView->getContentSize();
    // An offset of view height minus content height puts the content's top at the view's top; with
    // a 960-point view over 2000 points of content it is -1040.
    scene->towerScrollView->setContentOffset(Vec2(0, view.height - content.height), false);
    tap(floorPoint(last));
    // The second tap must neither pay again nor summon a hero.
    tap(floorPoint(last));
    frames(3);
    EXPECT_TRUE(data().currCoin > coins) << "the boss paid";
    EXPECT_TRUE(scene->tower->heroes.empty());
    const HugeNumber paid = data().currCoin;
    // Thirty more frames give any delayed second payment time to show.
    frames(30);
    EXPECT_FALSE(data().currCoin > paid) << "and paid once";
    EXPECT_TRUE(data().towerCleared);
    EXPECT_TRUE(scene->clearStarted) << "the empty cleared tower starts the clear screen";
    EXPECT_FALSE(scene->headerNode->isVisible());
    EXPECT_TRUE(scene->touchListener->isEnabled()) << "taps go on to the clear screen";
    EXPECT_FALSE(scene->towerScrollView->isTouchEnabled());
}

TEST_F(PlaySceneTouch, OfflineCoinsShowOnTheFirstFrameAndOkPaysThem)
{
    skipTutorial();
    data().offlineCoin = HugeNumber(123456789L);
    data().currCoin = HugeNumber(1000L);
    const HugeNumber allBefore = data().allRdTotalCoin;
    // Entered through a fade, as from the opening: the scene's frames run under the fade.
    Director* director = Director::getInstance();
    director->runWithScene(Scene::create());
    frames(1);
    Scene* root = GameScene::createScene();
    // The play scene is the first child of the wrapper scene that createScene returns.
    scene = static_cast<GameScene*>(root->getChildren().front());
    director->replaceScene(TransitionFade::create(0.3f, root));
    frames(2);
    ASSERT_TRUE(scene->gainDialog->isVisible()) << "the first frame opened it";
    seconds(0.5);
    ASSERT_TRUE(scene->isRunning());
    EXPECT_EQ(scene->gainDigitLabels[0]->getString(), "1");
    // 123456789 shows as its top two groups of four digits, "1" and "2345", with the unit picture
    // after the first.
    EXPECT_EQ(scene->gainDigitLabels[1]->getString(), "2345");
    EXPECT_TRUE(shows(scene->gainUnitSprites[0], "UI/number/JP/number_shop_digit_01.png"));
    EXPECT_FALSE(scene->touchListener->isEnabled()) << "input stays off under the dialog";
    // The title starts 5 points right of the suffix picture's right edge, taken as its x plus its
    // width.
    EXPECT_FLOAT_EQ(scene->gainTitle->getPositionX(),
                    scene->gainSuffixSprite->getPositionX() + scene->gainSuffixSprite->getContentSize().width + 5);

    scene->onGainDialogOk(nullptr);
    EXPECT_FALSE(scene->gainDialog->isVisible());
    EXPECT_TRUE(scene->touchListener->isEnabled());
    // 1000 already held plus the 123456789 offline coins gives 123457789.
    EXPECT_EQ(data().currCoin.toString(), "123457789");
    EXPECT_EQ(data().allRdTotalCoin.toString(), (allBefore + HugeNumber(123456789L)).toString());
    EXPECT_TRUE(data().offlineCoin <= 0);
    frames(2);
    EXPECT_FALSE(scene->gainDialog->isVisible()) << "nothing left to show";
}

// Offline coins arriving while a panel is open must close it in the same frames that open the
// dialog.
TEST_F(PlaySceneTouch, OfflineCoinsCloseAnOpenPanelAtOnce)
{
    skipTutorial();
    enter();
    scene->onPartyButton(nullptr);
    seconds(0.5);
    ASSERT_TRUE(scene->partyPanel->isVisible());
    data().offlineCoin = HugeNumber(5L);
    frames(3);
    EXPECT_TRUE(scene->gainDialog->isVisible());
    EXPECT_FALSE(scene->partyPanel->isVisible());
    // -470 is the y that the layout test expects for a closed panel.
    EXPECT_FLOAT_EQ(scene->partyPanel->getPositionY(), -470);
    EXPECT_FALSE(scene->closeButton->isVisible());
    EXPECT_FALSE(scene->touchListener->isEnabled());
}

}  // namespace
