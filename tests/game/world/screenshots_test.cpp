#include "tests/game/world/WorldFixture.h"

#include "game/world/Army.h"
#include "game/world/Floor.h"
#include "game/world/Monster.h"
#include "game/world/Tower.h"

#include <SDL_image.h>

#include <filesystem>

USING_NS_CC;

namespace {

// A climb of tower 0 drawn headless, one picture per moment worth looking at:
// the first taps, a fight with its gauges, companions joining, a kill, the chest
// and the boss down. The pictures land in the build folder for a person to check;
// the test itself checks that a monster's gauge is drawn above it, red while the
// monster is healthy and empty once the boss lies down.
class ClimbScreenshots : public WorldTest
{
protected:
    void shoot(const std::string& name)
    {
        engine.step();  // one frame drawn
        int width = 0;
        int height = 0;
        std::vector<uint8_t> pixels = engine.framePixels(width, height);
        ASSERT_FALSE(pixels.empty());
        const auto folder = std::filesystem::path(ZG_BINARY_DIR) / "screenshots" / "world";
        std::filesystem::create_directories(folder);
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(IMG_SavePNG(surface, (folder / name).string().c_str()), 0);
        SDL_FreeSurface(surface);
    }

    /** The view shows the given floor near the bottom of the screen. */
    void follow(int floorNumber)
    {
        const float y = tower->floors[floorNumber - 1]->getPositionY();
        view->setContentOffset(Vec2(0, std::min(0.0f, 250 - y)));
    }

    /** The monster's bar floats above its body, red where its hit points reach. */
    void expectGaugeAbove(int floorNumber, bool red)
    {
        Monster* monster = tower->floors[floorNumber - 1]->monsters.front();
        const Vec2 gauge = monster->convertToWorldSpace(monster->gauge->getPosition());
        const Vec2 bodyTop = monster->convertToWorldSpace(
            Vec2(-monster->body->getContentSize().width / 2, monster->body->getContentSize().height));
        EXPECT_GT(gauge.y, bodyTop.y - 10) << "floor " << floorNumber;
        const Color4B bar = engine.pixelAt(gauge.x - 2, gauge.y);
        const bool drawnRed = bar.r > 150 && bar.g < 120;
        EXPECT_EQ(drawnRed, red) << "floor " << floorNumber << " pixel " << int(bar.r) << "," << int(bar.g);
    }
};

TEST_F(ClimbScreenshots, ATowerBeingClimbed)
{
    data().heroLv = 60;
    data().soldierLv[0] = 3;
    data().soldierLv[1] = 2;
    data().soldierLv[3] = 1;
    data().magicLv[Magic::HeroCap] = 3;
    data().recalculate();
    ScriptedRandom random(37);
    buildTower();
    follow(1);

    tap(floorPoint(1));
    frames(30);
    shoot("01_first_tap.png");

    framesUntil([&] { return tower->heroes.front()->fighting || !tower->heroes.front()->walking; }, 300);
    frames(14);
    shoot("02_fight.png");
    expectGaugeAbove(1, true);

    for (int i = 0; i < 16 && !data().towerCleared; ++i) {
        tap(floorPoint(data().currTopFloor));
        frames(30);
        follow(data().currTopFloor);
    }
    ASSERT_FALSE(tower->soldiers.empty());
    follow(tower->soldiers.back()->floor);
    frames(1);
    shoot("03_companions.png");

    Monster* top = tower->floors[data().currTopFloor - 1]->monsters.front();
    const int topFloor = data().currTopFloor;
    for (int i = 0; i < 600 && !top->isDead; ++i) {
        if (i % 30 == 0)
            tap(floorPoint(topFloor));
        frames(1);
    }
    frames(20);
    shoot("04_kill.png");

    // Later in the climb: the chest on floor 25, then the boss.
    data().heroLv = 420;
    data().recalculate();
    while (data().currTopFloor < 25 && !data().towerCleared) {
        tap(floorPoint(data().currTopFloor));
        follow(data().currTopFloor);
        frames(15);
    }
    follow(24);
    frames(2);
    shoot("05_chest.png");
    EXPECT_TRUE(tower->floors[24]->hasTreasure);

    Monster* boss = tower->floors[49]->monsters.front();
    for (int i = 0; i < 20000 && !boss->isDown; ++i) {
        if (i % 15 == 0) {
            tap(floorPoint(std::min(data().currTopFloor, 49)));
            follow(std::max(1, data().currTopFloor - 1));
        }
        frames(1);
    }
    ASSERT_TRUE(boss->isDown);
    follow(49);
    frames(2);
    shoot("06_boss_down.png");
    expectGaugeAbove(50, false);
}

}  // namespace
