// The message bar's moves on a fixed-step clock: one message, and two that
// overlap so that their moves add up.
#include "engine/cocos2d.h"
#include "game/support/ScreenMetrics.h"
#include "game/ui/CustomLabel.h"
#include "game/ui/InfoBar.h"
#include "tests/support/HeadlessEngine.h"

namespace {

USING_NS_CC;

// Actions take their first step in the frame after they start, so a time in
// seconds lands up to two frames late; every check leaves that margin.
const double kMargin = 2.0 / 60.0;

class InfoBarTest : public zgtest::EngineTest
{
protected:
    void SetUp() override
    {
        setScreenMetrics(Vec2(0, 0), Size(640, 960));
        Scene* scene = Scene::create();
        bar = InfoBar::create();
        ASSERT_NE(bar, nullptr);
        bar->setPosition(Vec2(0, 960));
        scene->addChild(bar);
        engine.runScene(scene);
    }

    // Steps until the given time after the first message (t = 0 at the call).
    void until(double seconds)
    {
        const double target = seconds;
        while (elapsed + engine.dt() / 2 < target) {
            engine.step();
            elapsed += engine.dt();
        }
    }

    float y() const { return bar->getPositionY(); }

    InfoBar* bar = nullptr;
    double elapsed = 0;
};

TEST_F(InfoBarTest, OneMessageGoesDownWaitsAndComesBack)
{
    bar->showMessage("发现宝箱了！\n获得了[魔法书]！");
    until(0.2);
    EXPECT_LT(y(), 960.0f);
    EXPECT_GT(y(), 850.0f);
    until(0.4 + kMargin);
    EXPECT_FLOAT_EQ(y(), 850.0f) << "fully down at 0.4 s";
    until(1.9);
    EXPECT_FLOAT_EQ(y(), 850.0f) << "still down until 1.9 s";
    until(2.05);
    EXPECT_GT(y(), 850.0f);
    EXPECT_LT(y(), 960.0f);
    until(2.2 + kMargin);
    EXPECT_FLOAT_EQ(y(), 960.0f) << "at rest at 2.2 s";
}

TEST_F(InfoBarTest, OverlappingMessagesAddTheirMoves)
{
    bar->showMessage("first");
    until(1.0);
    bar->showMessage("second");
    EXPECT_EQ(bar->getMessageLabel()->getText(), "second") << "the text changes at once";
    until(1.4 + kMargin);
    EXPECT_FLOAT_EQ(y(), 740.0f) << "down by 220";
    until(1.9);
    EXPECT_FLOAT_EQ(y(), 740.0f);
    until(2.2 + kMargin);
    EXPECT_FLOAT_EQ(y(), 850.0f) << "the first message's rise";
    until(2.9);
    EXPECT_FLOAT_EQ(y(), 850.0f);
    until(3.2 + kMargin);
    EXPECT_FLOAT_EQ(y(), 960.0f) << "back at rest when the last sequence ends";
}

TEST_F(InfoBarTest, NewlineMakesTwoLinesFifteenPointsApart)
{
    bar->showMessage("发现宝箱了！\n获得了[魔法书]！");
    const std::vector<Label*>& lines = bar->getMessageLabel()->getLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0]->getPositionY() - lines[1]->getPositionY(), lines[1]->getContentSize().height + 15);
    EXPECT_EQ(lines[1]->getString(), "获得了魔法书！");
}

}  // namespace
