// The bar progress timer: which part of its sprite shows, and that colour and
// opacity reach the sprite.
#include "engine/cocos2d.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;

class ProgressTimerTest : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        resources.addPicture("bar.png", 100, 20, Color4B(255, 255, 255, 255));
        scene = Scene::create();
        engine.runScene(scene);
        timer = ProgressTimer::create(Sprite::create("bar.png"));
        timer->setType(ProgressTimer::Type::BAR);
    }

    zgtest::TempResources resources;
    Scene* scene = nullptr;
    ProgressTimer* timer = nullptr;
};

TEST_F(ProgressTimerTest, ShownPartFollowsMidpointRateAndPercentage)
{
    struct Case {
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect shown;
    };
    const Case cases[] = {
        {{0, 0.5f}, {1, 0}, 30, {0, 0, 0.3f, 1}},  // grows from the left
        {{0, 0.5f}, {1, 0}, 100, {0, 0, 1, 1}},          {{0, 0.5f}, {1, 0}, 0, {0, 0, 0, 1}},
        {{1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},    // grows from the right
        {{0.5f, 0.5f}, {1, 0}, 50, {0.25f, 0, 0.5f, 1}},  // from the middle out
        {{0.5f, 0}, {0, 1}, 40, {0, 0, 1, 0.4f}},         // upward
        {{0, 0.5f}, {1, 0}, 150, {0, 0, 1, 1}},           // clamped to 100
        {{0, 0.5f}, {1, 0}, -5, {0, 0, 0, 1}},            // clamped to 0
    };
    for (const Case& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const Rect r = timer->shownFraction();
        EXPECT_NEAR(r.origin.x, c.shown.origin.x, 1e-6) << c.percent;
        EXPECT_NEAR(r.origin.y, c.shown.origin.y, 1e-6) << c.percent;
        EXPECT_NEAR(r.size.width, c.shown.size.width, 1e-6) << c.percent;
        EXPECT_NEAR(r.size.height, c.shown.size.height, 1e-6) << c.percent;
    }
}

TEST_F(ProgressTimerTest, DrawsTheLeftPartInTheTimersColourAndOpacity)
{
    timer->setMidpoint(Vec2(0, 0.5f));
    timer->setBarChangeRate(Vec2(1, 0));
    timer->setPercentage(30);
    timer->setAnchorPoint(Vec2(0, 0));
    timer->setPosition(Vec2(100, 100));
    timer->setColor(Color3B(0, 255, 0));
    scene->addChild(timer);
    EXPECT_EQ(timer->getContentSize(), Size(100, 20));
    engine.step();
    EXPECT_EQ(engine.pixelAt(105, 110), Color4B(0, 255, 0, 255));
    EXPECT_EQ(engine.pixelAt(128, 110), Color4B(0, 255, 0, 255));
    EXPECT_EQ(engine.pixelAt(132, 110), Color4B(0, 0, 0, 255));
    EXPECT_EQ(timer->getSprite()->getColor(), Color3B(0, 255, 0));

    timer->runAction(FadeOut::create(0.0f));
    engine.step(2);
    EXPECT_EQ(timer->getSprite()->getOpacity(), 0) << "a fade reaches the sprite";
    EXPECT_EQ(engine.pixelAt(105, 110), Color4B(0, 0, 0, 255));
}

}  // namespace
