// The game's end: the scenes, whose nodes point at the game state, end before
// the state is deleted, whichever way the game application goes.
#include "game/app/AppDelegate.h"
#include "game/app/HeadlessGame.h"
#include "game/scenes/GameScene.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/world/Tower.h"
#include "tests/support/AppFixture.h"

#include "engine/cocos2d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

USING_NS_CC;

/** The play scene launched as the program launches it, by an application the test deletes itself. */
class GameEnd : public ::testing::Test
{
protected:
    GameEnd()
    {
        HeadlessGame::Options options;
        options.start = HeadlessGame::Start::Made;
        game = std::make_unique<HeadlessGame>(*app, options);
        DataManager::saveData(OP_FINISHED_KEY, true);
        app->applicationDidFinishLaunching();
        engine.step();
        Scene* scene = Director::getInstance()->getRunningScene();
        running = scene;
        for (Node* child : scene->getChildren())
            if (auto* play = dynamic_cast<GameScene*>(child))
                tower = play->tower;
    }

    zgtest::HeadlessEngine engine;
    zgtest::ScopedRecordingBridge recording;
    zgtest::ClearedPlatformConfig settings;
    std::unique_ptr<AppDelegate> app = std::make_unique<AppDelegate>();
    std::unique_ptr<HeadlessGame> game;
    WeakRef<Scene> running;
    WeakRef<Tower> tower;
};

TEST_F(GameEnd, TheApplicationEndsThePlaySceneBeforeItDeletesTheState)
{
    ASSERT_NE(running.get(), nullptr);
    ASSERT_NE(tower.get(), nullptr) << "the play scene runs its tower";
    app.reset();
    EXPECT_EQ(tower.get(), nullptr) << "the tower outlived the game state it points at";
    EXPECT_EQ(running.get(), nullptr) << "the scene outlived the game state its nodes point at";
}

TEST_F(GameEnd, DeletingTheStateEndsThePlaySceneFirst)
{
    app->deleteGameData();
    EXPECT_EQ(app->gameData, nullptr);
    EXPECT_EQ(tower.get(), nullptr) << "the tower outlived the game state it points at";
    EXPECT_EQ(Director::getInstance()->getRunningScene(), nullptr);
}

}  // namespace
