// What actions do to their node: stacking moves, tints, fades, scale, ease,
// frame animation, and running or stopping actions from inside a callback.
#include <cmath>
#include <string>
#include <vector>

#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

class ActionEffects : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        scene = Scene::create();
        engine.runScene(scene);
        node = Sprite::create();
        scene->addChild(node);
    }
    Scene* scene = nullptr;
    Sprite* node = nullptr;
};

TEST_F(ActionEffects, OverlappingMovesAddUp)
{
    node->setPosition(100, 100);
    node->runAction(MoveBy::create(1.0f, Vec2(0, -120)));
    engine.stepSeconds(0.5);
    node->runAction(MoveBy::create(1.0f, Vec2(0, -100)));
    node->runAction(BezierBy::create(1.0f, ccBezierConfig{Vec2(30, 0), Vec2(0, 50), Vec2(30, 50)}));
    engine.stepSeconds(3);
    // ccBezierConfig lists the end point first, so the bezier adds (30, 0). That gives x = 100 +
    // 30 = 130 and y = 100 - 120 - 100 = -120.
    EXPECT_FLOAT_EQ(node->getPositionX(), 130);
    EXPECT_FLOAT_EQ(node->getPositionY(), -120);
}

TEST_F(ActionEffects, MoveToEndsAtItsTargetWhileAnotherMoveRuns)
{
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(1.0f, Vec2(200, 0)));
    node->runAction(MoveBy::create(1.0f, Vec2(0, 40)));
    engine.stepSeconds(2);
    // MoveTo works as an offset taken when it starts, so it does not undo the MoveBy's 40 on y.
    EXPECT_FLOAT_EQ(node->getPositionX(), 200);
    EXPECT_FLOAT_EQ(node->getPositionY(), 40);
}

TEST_F(ActionEffects, TintByReverseAndRerunOfOneInstance)
{
    node->setColor(Color3B(200, 100, 50));
    TintBy* tint = TintBy::create(0.5f, -100, 50, 20);
    // Retained so the same instance can run again after the action manager lets it go.
    tint->retain();
    node->runAction(tint);
    engine.stepSeconds(1);
    // The channels are 200 - 100, 100 + 50 and 50 + 20.
    EXPECT_EQ(node->getColor(), Color3B(100, 150, 70));
    // reverse() makes a tint of the opposite amounts, which brings the colour back to (200, 100,
    // 50).
    node->runAction(tint->reverse());
    engine.stepSeconds(1);
    EXPECT_EQ(node->getColor(), Color3B(200, 100, 50));
    // The same instance again starts from the colour it finds.
    node->setColor(Color3B(110, 10, 0));
    node->runAction(tint);
    engine.stepSeconds(1);
    // The channels are 110 - 100, 10 + 50 and 0 + 20.
    EXPECT_EQ(node->getColor(), Color3B(10, 60, 20));
    tint->release();
}

TEST_F(ActionEffects, FadesSetOpacityAbsolutelyAndOnlyOnTheTarget)
{
    Sprite* child = Sprite::create();
    node->addChild(child);
    node->setOpacity(100);
    node->runAction(FadeIn::create(1.0f));
    engine.step();
    EXPECT_EQ(node->getOpacity(), 0);  // 255 * 0, not "from 100"
    engine.stepSeconds(2);
    EXPECT_EQ(node->getOpacity(), 255);
    node->runAction(FadeOut::create(0.5f));
    engine.stepSeconds(1);
    EXPECT_EQ(node->getOpacity(), 0);
    // The fade does not reach the child, whose displayed opacity stays 255.
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
}

TEST_F(ActionEffects, ScaleToZeroIsExactlyZero)
{
    node->setScale(0.7f);
    node->runAction(ScaleTo::create(0.3f, 0.0f));
    engine.stepSeconds(1);
    // Compared exactly: 0.7 scaled down to 0 must land on 0.0f on both axes, with no rounding left
    // over.
    EXPECT_EQ(node->getScale(), 0.0f);
    EXPECT_EQ(node->getScaleY(), 0.0f);
}

TEST_F(ActionEffects, EaseOutFeedsTheRootOfTheTime)
{
    node->setPosition(0, 0);
    // A rate of 2 maps time t to the square root of t, so at half time the node is at 100 *
    // sqrt(0.5), about 70.7.
    node->runAction(EaseOut::create(MoveBy::create(1.0f, Vec2(100, 0)), 2.0f));
    // Frame 1 counts no time; 30 more frames of 1/60 s reach 0.5 s.
    engine.step(31);
    EXPECT_NEAR(node->getPositionX(), 100 * std::sqrt(0.5f), 1e-3);
}

TEST_F(ActionEffects, ShowAndHideInASequence)
{
    node->setVisible(false);
    node->runAction(Sequence::create(Show::create(), DelayTime::create(0.1f), Hide::create(), nullptr));
    // Show is instant and acts on the first step. Hide follows after the 0.1 s delay, well within
    // 0.5 s.
    engine.step();
    EXPECT_TRUE(node->isVisible());
    engine.stepSeconds(0.5);
    EXPECT_FALSE(node->isVisible());
}

TEST_F(ActionEffects, StoppingAndStartingFromOwnCallbackIsSafe)
{
    int after = 0;
    node->setPosition(0, 0);
    node->runAction(MoveBy::create(10.0f, Vec2(1000, 0)));
    node->runAction(Sequence::create(DelayTime::create(0.1f), CallFunc::create([&]() {
                                         // Stops the long move and this sequence from inside its
                                         // own callback, then starts a new one-shot call.
                                         node->stopAllActions();
                                         node->runAction(CallFunc::create([&]() { ++after; }));
                                     }),
                                     CallFunc::create([&]() { after += 100; }), nullptr));
    engine.stepSeconds(1);
    // The rest of the stopped sequence still finishes its current step, as the engine always did.
    EXPECT_EQ(after, 101);
    // The new call has run and finished, and no action is left running.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0);
    // The 10 s move of 1000 was stopped after about 0.1 s, so x stays near 10.
    EXPECT_LT(node->getPositionX(), 20);
}

TEST_F(ActionEffects, ActionsWaitForTheNodeToEnter)
{
    Node* offstage = Node::create();
    offstage->runAction(MoveBy::create(0.1f, Vec2(10, 0)));
    engine.stepSeconds(1);
    // A node outside the running scene has its actions held, so nothing moves.
    EXPECT_EQ(offstage->getPositionX(), 0);
    scene->addChild(offstage);
    engine.stepSeconds(1);
    EXPECT_FLOAT_EQ(offstage->getPositionX(), 10);
}

TEST_F(ActionEffects, RemovingWithCleanupStopsTheSubtree)
{
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(MoveBy::create(1.0f, Vec2(100, 0)));
    // Retained so the parent survives between being removed and being added back.
    parent->retain();
    parent->removeFromParentAndCleanup(true);
    scene->addChild(parent);
    engine.stepSeconds(2);
    // The cleanup stopped the child's move as well, and adding the parent back does not restart
    // it.
    EXPECT_EQ(child->getPositionX(), 0);
    parent->release();
}

class Recorder : public Node
{
public:
    // The log vector belongs to the test, and watched must outlive the recorder's updates.
    static Recorder* create(std::vector<std::string>* log, Node* watched)
    {
        Recorder* r = new Recorder();
        r->_log = log;
        r->_watched = watched;
        r->init();
        r->autorelease();
        return r;
    }
    // Logs the watched node's x, cut to an int.
    void update(float) override { _log->push_back("update x=" + std::to_string(int(_watched->getPositionX()))); }
    void tick(float) { _log->push_back("timer"); }

private:
    std::vector<std::string>* _log = nullptr;
    Node* _watched = nullptr;
};

TEST_F(ActionEffects, ActionsStepBeforeUpdatesAndUpdatesBeforeTimers)
{
    std::vector<std::string> log;
    Recorder* recorder = Recorder::create(&log, node);
    scene->addChild(recorder);
    recorder->schedule(schedule_selector(Recorder::tick));
    recorder->scheduleUpdate();
    node->setPosition(0, 0);
    // A zero-length move, so its single step sets x to 7.
    node->runAction(MoveBy::create(0.0f, Vec2(7, 0)));
    engine.step(3);
    // A timer's first tick only arms it; the zero-length move lands on its second step.
    const std::vector<std::string> expected = {"update x=0", "update x=7", "timer", "update x=7", "timer"};
    // Frame 2 shows the order within a frame: the action's effect, then update, then the timer.
    EXPECT_EQ(log, expected);
}

TEST(AnimateFrames, FrameIShowsOnceElapsedReachesIDelays)
{
    // Steps of 0.1 s here, so each step in the loop below is one tenth of a second.
    zgtest::HeadlessEngine engine("phone", ResolutionPolicy::FIXED_WIDTH, 640, 960, 0.1);
    zgtest::TempResources files;
    files.addPicture("f0.png", 10, 10, Color4B::RED);
    files.addPicture("f1.png", 20, 10, Color4B::GREEN);
    files.addPicture("f2.png", 30, 10, Color4B::BLUE);
    files.addPicture("start.png", 5, 5, Color4B::WHITE);
    Scene* scene = Scene::create();
    engine.runScene(scene);
    Sprite* sprite = Sprite::create("start.png");
    scene->addChild(sprite);

    // Kept across frames, as its holders do: retained.
    Animation* animation = Animation::create();
    animation->retain();
    for (const char* f : {"f0.png", "f1.png", "f2.png"})
        animation->addSpriteFrameWithFile(f);
    // Three frames of 0.3 s each, so one run lasts 0.9 s.
    animation->setDelayPerUnit(0.3f);
    sprite->runAction(Animate::create(animation));
    // Widths by frame: 0.0 s frame 0, 0.3 s frame 1, 0.6 s frame 2 (steps of 0.1 s, first counts 0).
    const float expected[] = {10, 10, 10, 20, 20, 20, 30, 30, 30, 30};
    for (float width : expected) {
        engine.step();
        EXPECT_EQ(sprite->getContentSize().width, width);
    }
    // Without the restore flag the last frame stays; with it, stopping at the end puts back the start.
    animation->setRestoreOriginalFrame(true);
    // Set back to start.png first, so the second run records a 5-wide frame as the one to restore.
    sprite->setTexture("start.png");
    sprite->runAction(Animate::create(animation));
    engine.stepSeconds(2);
    // 2 s is well past 0.9 s, so the run has ended and put back the 5-wide frame.
    EXPECT_EQ(sprite->getContentSize().width, 5);
    animation->release();
}

}  // namespace
