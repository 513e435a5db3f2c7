/*
 * Sets up each world test as a headless game with a running scene whose driver node calls the
 * tower's update and then the floor's update every frame. It gives tests helpers to build a tower
 * or a lone floor into that scene, to step the director at the fixed dt, and to feed touches given
 * in tower coordinates. The touch helpers share one Touch that touchBegan creates, so touchEnded
 * and touchCancelled need a touchBegan first. TearDown releases that touch and resets the director
 * before the game is destroyed.
 */
#include "tests/game/world/WorldFixture.h"

#include "game/app/HeadlessGame.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/InfoBar.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"

USING_NS_CC;

namespace {

/** Calls the world's update once per frame after the actions, as the play scene does. */
class FrameDriver : public Node
{
public:
    CREATE_FUNC(FrameDriver);
    std::function<void(float)> onFrame;
    void update(float delta) override
    {
        // An unset onFrame makes the frame a no-op rather than a call on an empty std::function.
        if (onFrame)
            onFrame(delta);
    }
};

}  // namespace

void WorldTest::SetUp()
{
    _game = std::make_unique<HeadlessGame>();
    data().recalculate();

    scene = Scene::create();
    auto* driver = FrameDriver::create();
    // Both pointers are checked every frame, so a test that builds only a tower, only a floor, or
    // neither still runs.
    driver->onFrame = [this](float delta) {
        if (tower)
            tower->update(delta);
        if (floor)
            floor->update(delta);
    };
    scene->addChild(driver);
    // Without scheduleUpdate this node's update never runs, and neither the tower nor the floor
    // would advance.
    driver->scheduleUpdate();
    engine.runScene(scene);
}

void WorldTest::TearDown()
{
    CC_SAFE_RELEASE_NULL(_touch);
    // The pointers are cleared after the director reset, since the nodes they point to hung in the
    // scene; the game goes last.
    Director::getInstance()->reset();
    tower = nullptr;
    view = nullptr;
    infoBar = nullptr;
    floor = nullptr;
    _game.reset();
}

GameData& WorldTest::data()
{
    return _game->data();
}

Tower* WorldTest::buildTower()
{
    const Size screen = Director::getInstance()->getVisibleSize();
    infoBar = InfoBar::create();
    view = extension::ScrollView::create(screen);
    // The view and info bar must exist before the tower, which takes both; the tower then becomes
    // the view's container.
    tower = Tower::create(data().currTower, view, infoBar);
    view->setContainer(tower);
    view->setDirection(extension::ScrollView::Direction::VERTICAL);
    view->setContentSize(Size(screen.width, tower->getTopY() + 500));
    // Offset zero puts the container's origin at the view's origin, so the climb starts with the
    // bottom floors on screen.
    view->setContentOffset(Vec2::ZERO);
    scene->addChild(view);
    scene->addChild(infoBar);
    return tower;
}

void WorldTest::dropTower()
{
    view->removeFromParentAndCleanup(true);
    infoBar->removeFromParentAndCleanup(true);
    tower = nullptr;
    view = nullptr;
    infoBar = nullptr;
    // Clearing these flags lets a later buildTower start without the previous tower's cleared or
    // reset state.
    data().towerReady = false;
    data().towerCleared = false;
    data().towerReset = false;
    // This frame runs with the tower pointer already null, so the driver skips the tower branch.
    frames(1);
}

Floor* WorldTest::buildFloor(int floorNumber)
{
    floor = Floor::create(floorNumber);
    floor->setPosition(Vec2(screenCenter.x - 280, 401));
    scene->addChild(floor);
    return floor;
}

void WorldTest::frames(int count, const std::function<void(int)>& afterFrame)
{
    Director* director = Director::getInstance();
    for (int frame = 1; frame <= count; ++frame) {
        // Each frame advances by the same dt, so timings in the tests are exact frame counts, for
        // example 180 frames for 3 s.
        director->drawScene(dt, false);
        if (afterFrame)
            afterFrame(frame);
    }
}

int WorldTest::framesUntil(const std::function<bool()>& condition, int limit)
{
    Director* director = Director::getInstance();
    for (int frame = 1; frame <= limit; ++frame) {
        director->drawScene(dt, false);
        // The condition is checked only after a frame, so one that already holds returns 1, never
        // 0.
        if (condition())
            return frame;
    }
    return -1;
}

Vec2 WorldTest::floorPoint(int floorNumber) const
{
    // Floor numbers start at 1, so floor 1 is floors[0]. A room at (40, 100) sized 560 by 200
    // gives (320, 200).
    const Floor* room = tower->floors[floorNumber - 1];
    return room->getPosition() + Vec2(room->getContentSize().width / 2, room->getContentSize().height / 2);
}

Touch* WorldTest::touchAt(const Vec2& towerPoint)
{
    // Tower space goes to world space and then to UI space with its flipped y, because the touch
    // holds screen coordinates.
    const Vec2 world = tower->convertToWorldSpace(towerPoint);
    const Vec2 inView = Director::getInstance()->convertToUI(world);
    _touch->setTouchInfo(0, inView.x, inView.y);
    return _touch;
}

void WorldTest::touchBegan(const Vec2& towerPoint)
{
    // Each gesture gets a fresh touch; the one from the previous gesture is released first.
    CC_SAFE_RELEASE_NULL(_touch);
    _touch = new Touch();
    tower->touchBegan(touchAt(towerPoint));
}

void WorldTest::touchEnded(const Vec2& towerPoint)
{
    tower->touchEnded(touchAt(towerPoint));
}

void WorldTest::touchCancelled(const Vec2& towerPoint)
{
    tower->touchCancelled(touchAt(towerPoint));
}

void WorldTest::tap(const Vec2& towerPoint)
{
    touchBegan(towerPoint);
    // The touch begins and ends on the same point with no frame in between.
    touchEnded(towerPoint);
}

int WorldTest::savedInt(const std::string& key, int missing)
{
    return DataManager::loadData(key, missing);
}
