// The tower selection map: what each tower shows for the towers cleared so
// far, the walk from the last door to the chosen one, the run data saved at
// the tap, the best-record rule, a tap during the walk, and the entry's ad calls.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/SelectScene.h"
#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "tests/support/FrameProbe.h"
#include "tests/support/RecordingBridge.h"

#include <algorithm>

USING_NS_CC;

namespace {

class SelectTest : public SceneTest
{
protected:
    /** Saves the progress and enters the map as the first scene. */
    void enterMap(int towersCleared, int lastTower)
    {
        data().topTower = towersCleared;
        data().lastTower = lastTower;
        data().currTower = -1;
        Scene* root = SelectScene::createScene();
        map = static_cast<SelectScene*>(root->getChildren().front());
        Director::getInstance()->runWithScene(root);
        frames(1);
    }
    /** A point relative to the middle of the screen in x, absolute in y. */
    static Vec2 atMiddle(float x, float y) { return Vec2(screenCenter.x + x, y); }
    /** The texts of the map's labels in the order the towers are made. */
    std::vector<std::string> names() const
    {
        std::vector<std::string> texts;
        for (Node* child : map->scrollView->getContainer()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child))
                texts.push_back(label->getString());
        return texts;
    }
    /** The towers whose name plate carries the clear mark, by the mark's place. */
    std::vector<int> clearMarks() const
    {
        std::vector<int> towers;
        for (Node* child : map->scrollView->getContainer()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (sprite == nullptr || !shows(sprite, "Select/txt_clear.png"))
                continue;
            for (int tower = 0; tower < towerCount; ++tower)
                if (sprite->getPositionX() == map->towerButtons[tower]->getPositionX() + 35)
                    towers.push_back(tower);
        }
        return towers;
    }
    bool showsCleared(int tower) const
    {
        return shows(static_cast<Sprite*>(map->towerButtons[tower]->getNormalImage()), "Select/tower_clear.png");
    }
    /** Where the hero stood, from his door through each waypoint he reached, up to the play scene. */
    std::vector<Vec2> walkTrace(int tower)
    {
        std::vector<Vec2> stops = {map->hero->getPosition()};
        map->onTowerSelected(nullptr, tower);
        for (int frame = 0; frame < 60 * 30 && runningSceneName() != "GameScene"; ++frame) {
            for (const Vec2& point : map->walkQueue)
                if (map->hero->getPosition().distance(point) < 0.01f && stops.back() != point)
                    stops.push_back(point);
            frames(1);
        }
        return stops;
    }
    static std::string runningSceneName() { return Director::getInstance()->getRunningScene()->getName(); }

    SelectScene* map = nullptr;
};

struct MapStateCase {
    const char* name;
    int towersCleared;
    std::vector<std::string> names;
    std::vector<int> clearMarks;
};

class MapState : public SelectTest, public ::testing::WithParamInterface<MapStateCase>
{};

TEST_P(MapState, ClearedTowersLookClearedTheNextIsOpenLaterOnesAreNameless)
{
    enterMap(GetParam().towersCleared, 0);
    EXPECT_EQ(names(), GetParam().names);
    EXPECT_EQ(clearMarks(), GetParam().clearMarks);
    for (int tower = 0; tower < towerCount; ++tower)
        EXPECT_EQ(showsCleared(tower), tower < GetParam().towersCleared) << "tower " << tower;
}

INSTANTIATE_TEST_SUITE_P(
    TowersCleared, MapState,
    ::testing::Values(MapStateCase{"none", 0, {towerNames[0], "?????", "?????", "?????", "?????"}, {}},
                      MapStateCase{"two", 2, {towerNames[0], towerNames[1], towerNames[2], "?????", "?????"}, {0, 1}},
                      MapStateCase{"all",
                                   5,
                                   {towerNames[0], towerNames[1], towerNames[2], towerNames[3], towerNames[4]},
                                   {0, 1, 2, 3, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectTest, LockedTowerTapSavesNothing)
{
    enterMap(1, 0);
    DataManager::saveData(CURR_TOWER_KEY, -1);
    for (int tower : {2, 3, 4})
        map->onTowerSelected(nullptr, tower);
    EXPECT_EQ(data().currTower, -1);
    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, 7), -1);
    EXPECT_EQ(savedText(CURR_TOP_FLOOR_KEY), "");
    EXPECT_TRUE(map->towerMenu->isEnabled());
    EXPECT_TRUE(map->walkQueue.empty());
}

TEST_F(SelectTest, HeroStandsAtTheDoorOfTheTowerClearedLast)
{
    enterMap(3, 2);
    EXPECT_EQ(map->hero->getPosition(), atMiddle(-235, 765));
}

// A damaged store: the door record outside the five towers puts the hero at the first.
TEST_F(SelectTest, DamagedLastTowerIsReadAsTheFirst)
{
    enterMap(1, -1);
    EXPECT_EQ(map->hero->getPosition(), atMiddle(-185, 235));
    map->onTowerSelected(nullptr, 1);
    EXPECT_EQ(map->walkQueue.front(), atMiddle(-185, 185));
}

TEST_F(SelectTest, WalksTheStreetsFromTheLastDoorToTheChosenOneThenPlays)
{
    enterMap(2, 1);
    const std::vector<Vec2> expected = {atMiddle(150, 620), atMiddle(150, 530),  atMiddle(-20, 530),
                                        atMiddle(-20, 675), atMiddle(-235, 675), atMiddle(-235, 765)};
    EXPECT_EQ(walkTrace(2), expected);
    EXPECT_EQ(runningSceneName(), "GameScene");
}

TEST_F(SelectTest, TheLastTowerIsReachedStraightUpFromTheStreetOfTheOneBelow)
{
    enterMap(4, 3);
    map->onTowerSelected(nullptr, 4);
    frames(1);
    EXPECT_EQ(map->walkQueue, (std::vector<Vec2>{atMiddle(220, 820), atMiddle(-20, 820), atMiddle(-5, 990)}));
    // Walking 70 points every 0.3 s: 80 down, 240 along, then the long last step up.
    seconds((80 + 240) / 70.0 * 0.3 + 0.1);
    EXPECT_EQ(map->walkIndex, 3);
    EXPECT_TRUE(shows(map->hero, "Game/char/00_back_01.png") || shows(map->hero, "Game/char/00_back_02.png"));
}

struct SameTowerCase {
    const char* name;
    int tower;
    int turns;
};

class SameTower : public SelectTest, public ::testing::WithParamInterface<SameTowerCase>
{};

// Choosing the tower he stands at, the hero turns to its door once per queued
// waypoint (0.4 s each) without moving, then the play scene follows.
TEST_P(SameTower, HeroTurnsInPlaceOncePerWaypoint)
{
    enterMap(5, GetParam().tower);
    const Vec2 door = map->hero->getPosition();
    map->onTowerSelected(nullptr, GetParam().tower);
    EXPECT_EQ(static_cast<int>(map->walkQueue.size()), GetParam().turns);
    seconds(0.4 * GetParam().turns - 0.1);
    EXPECT_EQ(map->hero->getPosition(), door);
    EXPECT_EQ(runningSceneName(), "SelectScene");
    seconds(0.2);
    EXPECT_EQ(map->walkIndex, GetParam().turns);
    seconds(0.5);
    EXPECT_EQ(runningSceneName(), "GameScene");
}

INSTANTIATE_TEST_SUITE_P(Towers, SameTower,
                         ::testing::Values(SameTowerCase{"tower_one", 1, 5}, SameTowerCase{"last_tower", 4, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// A game closed during the walk starts in the chosen tower with a fresh run.
TEST_F(SelectTest, RunDataIsSavedAtTheTapBeforeAnyFrame)
{
    enterMap(3, 1);
    data().magicLv[Magic::SavePoint] = 3;
    DataManager::saveData(LAST_TOWER_KEY, 1);
    DataManager::saveData(TOP_TOWER_KEY, 3);
    DataManager::encryptAndSave(TOWER_TOTAL_COIN_KEY, "12345");
    DataManager::encryptAndSave(TOWER_TOTAL_PLAY_TIME_KEY, "999");
    map->onTowerSelected(nullptr, 2);

    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, -5), 2);
    EXPECT_EQ(DataManager::loadData(CURR_TOP_FLOOR_KEY, -5), 1);
    EXPECT_EQ(DataManager::loadData(indexedSaveKey(MAGIC_LV_KEY, 1), -5), 0);
    EXPECT_EQ(savedText(TOWER_TOTAL_COIN_KEY), "0");
    EXPECT_EQ(savedText(TOWER_TOTAL_PLAY_TIME_KEY), "0");
    EXPECT_EQ(data().savePointFloor, 1);
    // The progress itself is the clear's to save, not the choice's.
    EXPECT_EQ(DataManager::loadData(LAST_TOWER_KEY, -5), 1);
    EXPECT_EQ(DataManager::loadData(TOP_TOWER_KEY, -5), 3);
    EXPECT_FALSE(map->towerMenu->isEnabled());
}

struct RecordCase {
    const char* name;
    int recordTower;
    int recordFloor;
    int chosen;
    int expectedTower;
    int expectedFloor;
};

class BestRecord : public SelectTest, public ::testing::WithParamInterface<RecordCase>
{};

TEST_P(BestRecord, MovesOnlyForAHigherTower)
{
    const RecordCase& c = GetParam();
    enterMap(5, 0);
    data().allRdTopTower = c.recordTower;
    data().allRdTopTowerFloor = c.recordFloor;
    map->onTowerSelected(nullptr, c.chosen);
    EXPECT_EQ(data().allRdTopTower, c.expectedTower);
    EXPECT_EQ(data().allRdTopTowerFloor, c.expectedFloor);
    const bool moved = c.chosen > c.recordTower;
    EXPECT_EQ(DataManager::loadData(ALL_RD_TOP_TOWER_KEY, -5), moved ? c.expectedTower : -5);
    EXPECT_EQ(DataManager::loadData(ALL_RD_TOP_TOWER_FLOOR_KEY, -5), moved ? 1 : -5);
}

INSTANTIATE_TEST_SUITE_P(Choices, BestRecord,
                         ::testing::Values(RecordCase{"higher_tower_starts_a_new_record", 1, 80, 2, 2, 1},
                                           RecordCase{"same_tower_keeps_it", 2, 30, 2, 2, 30},
                                           RecordCase{"lower_tower_keeps_it", 3, 40, 1, 3, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectTest, SecondTapDuringTheWalkDoesNothing)
{
    enterMap(3, 0);
    map->onTowerSelected(nullptr, 2);
    seconds(0.5);
    const Vec2 tower1 = map->towerButtons[1]->getPosition() + Vec2(0, 80);
    const Vec2 onScreen = map->scrollView->getContainer()->convertToWorldSpace(tower1);
    engine->tap(onScreen.x, onScreen.y);
    frames(1);
    EXPECT_EQ(data().currTower, 2);
    EXPECT_EQ(DataManager::loadData(CURR_TOWER_KEY, -5), 2);
    EXPECT_EQ(map->walkQueue.size(), 5u);
}

TEST_F(SelectTest, TappingAnOpenTowerChoosesIt)
{
    enterMap(3, 0);
    const Vec2 tower1 = map->towerButtons[1]->getPosition() + Vec2(0, 80);
    const Vec2 onScreen = map->scrollView->getContainer()->convertToWorldSpace(tower1);
    engine->tap(onScreen.x, onScreen.y);
    frames(1);
    EXPECT_EQ(data().currTower, 1);
}

// The map hides the icon strip once its entry has finished, not while it is built.
TEST_F(SelectTest, EntryHidesTheIconStripAfterTheTransition)
{
    zgtest::ScopedRecordingBridge recording;
    Scene* root = SelectScene::createScene();
    EXPECT_TRUE(recording.bridge.calls.empty());
    Director::getInstance()->runWithScene(root);
    frames(1);
    EXPECT_EQ(recording.bridge.calls, std::vector<std::string>{"hideWebViewIcon()"});
}

}  // namespace

namespace {

class MapLayout : public SelectTest, public ::testing::WithParamInterface<const char*>
{
protected:
    std::string profile() const override { return GetParam(); }

    /** The name plate standing highest on the map. */
    Sprite* highestPlate() const
    {
        Sprite* highest = nullptr;
        for (Node* child : map->scrollView->getContainer()->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child); sprite && shows(sprite, "Select/frame_tower_name.png"))
                if (!highest || sprite->getPositionY() > highest->getPositionY())
                    highest = sprite;
        return highest;
    }

    /** The node's drawn pixels lie inside the frame, none on its edges, and as tall as the node. */
    static void expectWholeOnScreen(Node* node, const char* what)
    {
        const zgtest::PixelMask pixels = zgtest::paintedPixelsOf(node);
        const zgtest::PixelMask::Box box = pixels.box();
        ASSERT_FALSE(box.empty()) << what << " does not show";
        EXPECT_GT(box.minY, 0) << what << " is cut by the top of the screen";
        EXPECT_LT(box.maxY, pixels.height() - 1) << what << " is cut by the bottom of the screen";
        const float height = node->getContentSize().height * node->getScaleY() * zgtest::pixelsPerPoint();
        EXPECT_GE(box.maxY - box.minY + 1, height * 0.8f) << what << " shows only in part";
    }
};

// The map fills the screen at every scroll position, and every name plate and
// clear mark stands inside the screen's width.
TEST_P(MapLayout, MapCoversTheScreenAndPlatesStayOnIt)
{
    enterMap(5, 0);
    const Node* container = map->scrollView->getContainer();
    const Rect mapBox = container->getChildren().front()->getBoundingBox();
    EXPECT_LE(mapBox.getMinX(), 0);
    EXPECT_GE(mapBox.getMaxX(), screenTopRight.x);
    EXPECT_GE(mapBox.size.height, screenTopRight.y);
    for (Node* child : container->getChildren()) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        if (sprite == nullptr ||
            !(shows(sprite, "Select/frame_tower_name.png") || shows(sprite, "Select/txt_clear.png")))
            continue;
        const Rect box = sprite->getBoundingBox();
        EXPECT_GE(box.getMinX(), 0) << box.getMinX();
        EXPECT_LE(box.getMaxX(), screenTopRight.x) << box.getMaxX();
        EXPECT_LE(box.getMaxY(), mapBox.getMaxY());
    }
}

// Downward drags bring the top of the map down into view, far enough that the
// highest tower's name plate shows whole below the screen's top edge.
TEST_P(MapLayout, DragsReachTheTopOfTheMapWithTheHighestPlateWhole)
{
    enterMap(5, 0);
    for (int drag = 0; drag < 3; ++drag) {
        // From near the screen's top, where on a tall screen the highest tower stands, downwards.
        const float x = screenCenter.x + 15;
        const float top = screenTopRight.y - 100;
        engine->touchBegan(x, top);
        for (float y = top - 20; y >= top - 600; y -= 20) {
            engine->touchMoved(x, y);
            frames(1);
        }
        engine->touchEnded(x, top - 600);
        seconds(1.5);
    }
    EXPECT_NEAR(map->scrollView->getContentOffset().y, map->scrollView->minContainerOffset().y, 0.5f)
        << "the map's top comes down to the screen's top";
    Sprite* plate = highestPlate();
    ASSERT_NE(plate, nullptr);
    expectWholeOnScreen(plate, "the highest tower's name plate");
}

// On a return from the last tower, the map opens where the hero stands, with
// his tower's name plate whole: no drag is needed to find him.
TEST_P(MapLayout, OpensWhereTheHeroStandsAtTheHighestTower)
{
    enterMap(5, towerCount - 1);
    frames(1);
    expectWholeOnScreen(map->hero, "the hero");
    Sprite* plate = highestPlate();
    ASSERT_NE(plate, nullptr);
    expectWholeOnScreen(plate, "the highest tower's name plate");
}

// Below the top of the map the hero of a lower tower is found where the map has always opened.
TEST_P(MapLayout, OpensAtTheBottomForTheFirstTower)
{
    enterMap(1, 0);
    EXPECT_EQ(map->scrollView->getContentOffset().y, 0);
    expectWholeOnScreen(map->hero, "the hero");
}

INSTANTIATE_TEST_SUITE_P(Profiles, MapLayout, ::testing::Values("phone", "tall", "tablet"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
