// A steady frame's update (every action step, every scheduled update) must not
// touch the heap: with hundreds of moving sprites, allocations add up to jank.
#include "tests/support/CountingNew.h"
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;

namespace {

// Counts both scheduling paths: update adds up elapsed time, and tick counts the interval
// callback.
class Ticker : public Node
{
public:
    static Ticker* create()
    {
        auto* t = new Ticker();
        t->init();
        t->autorelease();
        return t;
    }
    void update(float dt) override { total += dt; }
    void tick(float) { ++ticks; }
    float total = 0;
    int ticks = 0;
};

TEST(SteadyFrame, UpdateMakesNoHeapAllocation)
{
    zgtest::HeadlessEngine engine;
    Scene* scene = Scene::create();
    engine.runScene(scene);
    for (int i = 0; i < 200; ++i) {
        Sprite* sprite = Sprite::create();
        scene->addChild(sprite);
        auto* move = MoveBy::create(0.5f, Vec2(10, 0));
        sprite->runAction(RepeatForever::create(Sequence::create(move, move->reverse(), nullptr)));
        sprite->runAction(RepeatForever::create(
            Sequence::create(TintBy::create(0.3f, 10, 0, 0), DelayTime::create(0.1f), ScaleTo::create(0.2f, 2.0f),
                             EaseOut::create(ScaleTo::create(0.2f, 1.0f), 3.0f), nullptr)));
    }
    Ticker* ticker = Ticker::create();
    scene->addChild(ticker);
    ticker->scheduleUpdate();
    ticker->schedule(schedule_selector(Ticker::tick), 0.1f);
    // A few frames run first, so the set-up work of the first frames falls outside the counted
    // window.
    engine.step(5);

    Scheduler* scheduler = Director::getInstance()->getScheduler();
    long allocations = 0;
    {
        zgtest::AllocationCounter counter;
        // 120 frames at 1/60 s make 2 s. The sequences, 1 s and 0.8 s long, both repeat inside
        // that window, so their restarts are counted too.
        for (int i = 0; i < 120; ++i)
            scheduler->update(1.0f / 60);
        allocations = counter.count();
    }
    EXPECT_EQ(allocations, 0);
    // The counter itself works: making a node allocates.
    zgtest::AllocationCounter counter;
    scene->addChild(Node::create());
    EXPECT_GT(counter.count(), 0);
    // Shows the interval callback really ran: 2 s at 0.1 s intervals gives well over 10 ticks.
    EXPECT_GT(ticker->ticks, 10);
}

}  // namespace
