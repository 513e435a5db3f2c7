// A play-scene frame in which nothing changes must not touch the heap: the
// header and the panels set their texts only when a value changes.
#include "tests/game/scenes/SceneFixture.h"

#include "game/scenes/GameScene.h"
#include "tests/support/CountingNew.h"
#include "tests/support/RowName.h"

USING_NS_CC;

namespace {

struct QuietCase {
    const char* name;
    // Opens the panel the frames are counted with; nothing for the bare play scene.
    void (*open)(GameScene& scene);
    // Seconds counted: the status panel shows the play time, which moves once a
    // second, so only the frames between two of its ticks are quiet there.
    double span;
};

class QuietPlayFrame : public SceneTest, public ::testing::WithParamInterface<QuietCase>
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

    /** Past the entry and the panel's slide, right after a save and a tick of the
     *  play-time clock, so that neither falls inside the counted second. */
    void settle()
    {
        seconds(3);
        while (scene->autosaveTimer > 0.1f)
            frames(1);
        while (scene->playTimeFraction > 0.1f)
            frames(1);
        // One drawn frame brings every picture and glyph the scene shows into memory.
        allocationsOver(engine->dt());
    }
};

TEST_P(QuietPlayFrame, MakesNoHeapAllocation)
{
    skipTutorial();
    // Coins large enough to show two parts with their unit pictures.
    data().currCoin = HugeNumber(std::string("123456789012345678"));
    data().summonLv[Summon::CompanionRush] = 1;
    data().summonCooldown[Summon::CompanionRush] = 100;
    data().itemLv[Item::SuperHeroChance] = 3;
    data().itemLv[Item::CompanionRushTime] = 1;
    enter();
    GetParam().open(*scene);
    settle();
    EXPECT_EQ(allocationsOver(GetParam().span), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Panels, QuietPlayFrame,
    ::testing::Values(QuietCase{"PlayScene", [](GameScene&) {}, 3},
                      QuietCase{"PartyPanel", [](GameScene& scene) { scene.onPartyButton(nullptr); }, 3},
                      QuietCase{"MagicPanel", [](GameScene& scene) { scene.onMagicButton(nullptr); }, 3},
                      QuietCase{"ItemPanel", [](GameScene& scene) { scene.onMenuButton(nullptr); }, 3},
                      QuietCase{"StatusPanel", [](GameScene& scene) { scene.onStatusButton(nullptr); }, 0.8}),
    zgtest::RowName());

}  // namespace
