/*
 * Drives the play scene headless for scene tests. SetUp builds the engine for the chosen profile,
 * then a fresh game whose data a test may change before enter() creates and runs the scene. Time
 * moves only through frames() and seconds(), which step the director without drawing. Touches go
 * in two ways: began, ended and cancelled call the scene's handlers with the one Touch kept in
 * _touch, while tap() goes through the engine's dispatch. TearDown removes the engine before the
 * game, the reverse of SetUp's order.
 */
#include "tests/game/scenes/SceneFixture.h"

#include "game/app/HeadlessGame.h"
#include "game/scenes/GameScene.h"
#include "game/support/DataManager.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"
#include "platform/ads/AdvertisementManager.h"

#include <cmath>

USING_NS_CC;

SceneTest::SceneTest() = default;

SceneTest::~SceneTest() = default;

void SceneTest::SetUp()
{
    // As the game sets it up: the height fixed on a tablet, the width elsewhere.
    const ResolutionPolicy policy =
        profile() == "tablet" ? ResolutionPolicy::FIXED_HEIGHT : ResolutionPolicy::FIXED_WIDTH;
    engine = std::make_unique<zgtest::HeadlessEngine>(profile(), policy, designWidth, designHeight, frameStep(),
                                                      windowSize());
    _game = std::make_unique<HeadlessGame>();
    data().recalculate();
    data().opFinished = true;
    // A manager is made only when the fresh game has none, so one that is already set is kept.
    if (!data().advertisementManager)
        data().advertisementManager = new AdvertisementManager();
}

void SceneTest::TearDown()
{
    CC_SAFE_RELEASE_NULL(_touch);
    engine.reset();
    scene = nullptr;
    _game.reset();
}

GameData& SceneTest::data()
{
    return _game->data();
}

void SceneTest::skipTutorial()
{
    data().tuFinished = true;
    data().tuIndex = GameData::lastTutorialStep;
}

GameScene* SceneTest::enter()
{
    Scene* root = GameScene::createScene();
    scene = static_cast<GameScene*>(root->getChildren().front());
    Director::getInstance()->runWithScene(root);
    frames(1);
    return scene;
}

void SceneTest::frames(int count)
{
    // Drawing plays no part in what these tests look at, and it is most of a frame's cost.
    Director* director = Director::getInstance();
    for (int frame = 0; frame < count; ++frame)
        director->drawScene(engine->dt(), false);
}

void SceneTest::seconds(double count)
{
    // The epsilon keeps float error from adding a frame: 0.5 s at 1/60 s stays 30 frames even if
    // the division comes out slightly over 30.
    frames(static_cast<int>(std::ceil(count / engine->dt() - 1e-6)));
}

Touch* SceneTest::touchAt(const Vec2& point)
{
    // Scene points go to world space, then to the view coordinates that the Touch carries.
    const Vec2 inView = Director::getInstance()->convertToUI(scene->convertToWorldSpace(point));
    _touch->setTouchInfo(0, inView.x, inView.y);
    return _touch;
}

bool SceneTest::began(const Vec2& point)
{
    // Each began releases the previous touch and starts a new one; ended and cancelled reuse it,
    // so they need a began first.
    CC_SAFE_RELEASE_NULL(_touch);
    _touch = new Touch();
    return scene->onTouchBegan(touchAt(point), nullptr);
}

void SceneTest::ended(const Vec2& point)
{
    scene->onTouchEnded(touchAt(point), nullptr);
}

void SceneTest::cancelled(const Vec2& point)
{
    scene->onTouchCancelled(touchAt(point), nullptr);
}

void SceneTest::tap(const Vec2& point)
{
    // The engine's dispatch is given world coordinates, not the view coordinates that touchAt
    // makes.
    const Vec2 world = scene->convertToWorldSpace(point);
    engine->touchBegan(world.x, world.y);
    frames(1);
    engine->touchEnded(world.x, world.y);
    frames(1);
}

Vec2 SceneTest::floorPoint(int floorNumber) const
{
    // Floors are numbered from 1 but stored from index 0; the room's position plus half its size
    // is in the tower's space and is carried through world space into the scene's.
    const Floor* room = scene->tower->floors[floorNumber - 1];
    const Vec2 inTower =
        room->getPosition() + Vec2(room->getContentSize().width / 2, room->getContentSize().height / 2);
    return scene->convertToNodeSpace(scene->tower->convertToWorldSpace(inTower));
}

Vec2 SceneTest::worldOf(const Node* node)
{
    return node->getParent()->convertToWorldSpace(node->getPosition());
}

bool SceneTest::shows(const Sprite* sprite, const std::string& file)
{
    return sprite->getTexture() == Director::getInstance()->getTextureCache()->addImage(file);
}

std::string SceneTest::savedText(const std::string& key)
{
    return DataManager::loadData(key, "");
}
