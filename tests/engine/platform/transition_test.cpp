// Scene changes: deferred to the frame's end, the last request wins, and a
// fade runs its callbacks in order with input off while it lasts.
#include <string>
#include <vector>

#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

/** A scene that logs its life-cycle calls and its updates as "name:call". */
class LoggedScene : public Scene
{
public:
    // Built as cocos2d objects are: new, init, then autorelease, so the pool owns it until
    // something retains it; scheduleUpdate makes update run each frame.
    static LoggedScene* create(const std::string& name, std::vector<std::string>* log)
    {
        auto* scene = new LoggedScene();
        scene->_name = name;
        scene->_log = log;
        scene->init();
        scene->autorelease();
        scene->scheduleUpdate();
        return scene;
    }
    void onEnter() override
    {
        // Noted before the base call, so the log shows when each call arrives.
        note("onEnter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override
    {
        note("didFinish");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override
    {
        note("exitDidStart");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override
    {
        note("onExit");
        Scene::onExit();
    }
    void update(float) override
    {
        if (logUpdates)
            note("update");
    }
    // Off unless a test turns it on, so tests about life-cycle calls are not filled with per-frame
    // updates.
    bool logUpdates = false;

private:
    void note(const std::string& call) { _log->push_back(_name + ":" + call); }
    std::string _name;
    std::vector<std::string>* _log = nullptr;
};

class Transitions : public ::testing::Test
{
protected:
    // Declared first so it outlives the engine, whose tear-down still calls onExit.
    std::vector<std::string> log;
    zgtest::HeadlessEngine engine;
};

TEST_F(Transitions, FirstSceneEntersAtTheNextFrame)
{
    // runWithScene does not enter the scene at once: the log stays empty until the next frame.
    Director::getInstance()->runWithScene(LoggedScene::create("a", &log));
    EXPECT_TRUE(log.empty());
    engine.step();
    const std::vector<std::string> expected = {"a:onEnter", "a:didFinish"};
    EXPECT_EQ(log, expected);
}

TEST_F(Transitions, ReplaceWaitsForTheFrameAndTheLastRequestWins)
{
    LoggedScene* a = LoggedScene::create("a", &log);
    engine.runScene(a);
    // Clearing drops a's own entry calls, leaving only what the replace causes.
    log.clear();
    a->logUpdates = true;
    Director::getInstance()->replaceScene(LoggedScene::create("b", &log));
    // Both requests come before the frame, so c supersedes b and b never enters.
    Director::getInstance()->replaceScene(LoggedScene::create("c", &log));
    EXPECT_TRUE(log.empty());
    engine.step();
    // The old scene still updates in the frame of the request.
    const std::vector<std::string> expected = {"a:update", "a:exitDidStart", "a:onExit", "c:onEnter", "c:didFinish"};
    EXPECT_EQ(log, expected);
}

TEST_F(Transitions, FadeOrderAndInputOffMeanwhile)
{
    LoggedScene* a = LoggedScene::create("a", &log);
    engine.runScene(a);
    log.clear();
    LoggedScene* b = LoggedScene::create("b", &log);
    Director::getInstance()->replaceScene(TransitionFade::create(0.3f, b));
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    EXPECT_TRUE(dispatcher->isEnabled());
    engine.step();
    // At the fade's start the old scene gets exitDidStart and the new one enters, while neither
    // has yet finished or left.
    const std::vector<std::string> atStart = {"a:exitDidStart", "b:onEnter"};
    EXPECT_EQ(log, atStart);
    EXPECT_FALSE(dispatcher->isEnabled());
    // Both scenes run while the fade lasts.
    a->logUpdates = true;
    b->logUpdates = true;
    log.clear();
    engine.step();
    const std::vector<std::string> during = {"a:update", "b:update"};
    EXPECT_EQ(log, during);
    a->logUpdates = false;
    b->logUpdates = false;
    log.clear();
    // 0.5 s is past the 0.3 s fade, so by then it has ended and input is back on.
    engine.stepSeconds(0.5);
    const std::vector<std::string> atEnd = {"a:onExit", "b:didFinish"};
    EXPECT_EQ(log, atEnd);
    EXPECT_TRUE(dispatcher->isEnabled());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), b);
}

TEST_F(Transitions, FadeGoesThroughBlack)
{
    Scene* a = Scene::create();
    a->addChild(LayerColor::create(Color4B::WHITE));
    engine.runScene(a);
    Scene* b = Scene::create();
    b->addChild(LayerColor::create(Color4B::RED));
    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, b));
    engine.step();
    // The first frame of the fade still shows a's white.
    EXPECT_EQ(engine.pixelAt(320, 480), Color4B(255, 255, 255, 255));
    engine.stepSeconds(0.5);  // halfway: black
    const Color4B middle = engine.pixelAt(320, 480);
    EXPECT_LT(middle.r, 20);
    EXPECT_LT(middle.g, 20);
    // 0.5 s and 0.6 s make 1.1 s, past the 1 s fade, so b's red shows fully.
    engine.stepSeconds(0.6);
    EXPECT_EQ(engine.pixelAt(320, 480), Color4B(255, 0, 0, 255));
}

}  // namespace
