// A play-scene frame in which nothing changes must not touch the heap: the
// header and the panels set their texts only when a value changes.
#include "SceneFixture.h"

#include "scenes/GameScene.h"
#include "support/CountingNew.h"

USING_NS_CC;

namespace {

class QuietPlayFrame : public SceneTest
{
protected:
    /** The allocations of the next seconds of frames, update and drawing. */
    long allocationsOver(double span)
    {
        const int count = static_cast<int>(span / engine->dt());
        Director* director = Director::getInstance();
        zgtest::AllocationCounter counter;
        for (int frame = 0; frame < count; ++frame)
            director->drawScene(engine->dt(), true);
        return counter.count();
    }

    /** Past the entry and right after a save, so that the next one falls outside the count. */
    void settle()
    {
        seconds(3);
        while (scene->autosaveTimer > 0.1f)
            frames(1);
        // One drawn frame brings every picture and glyph the scene shows into memory.
        allocationsOver(engine->dt());
    }
};

TEST_F(QuietPlayFrame, MakesNoHeapAllocation)
{
    skipTutorial();
    // Coins large enough to show two parts with their unit pictures.
    data().currCoin = HugeNumber(std::string("123456789012345678"));
    data().summonLv[Summon::CompanionRush] = 1;
    data().summonCooldown[Summon::CompanionRush] = 100;
    enter();
    settle();
    EXPECT_EQ(allocationsOver(3), 0);
}

}  // namespace
