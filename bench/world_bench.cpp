// One frame of the tower's update at full load: tower 4 with its 170 floors all
// open, the hero cap reached and every job recruited and spawning. The engine's
// action step runs between the timed updates, untimed, as in a real frame.
// Reports the time of Tower::update alone and the heap allocations it makes.
#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/base/SeededRandom.h"
#include "engine/cocos-ext.h"
#include "engine/cocos2d.h"
#include "game/state/GameData.h"
#include "game/ui/InfoBar.h"
#include "game/world/Army.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <new>
#include <vector>

USING_NS_CC;

namespace {
long allocationCount = 0;
}

// Counting replacements of the global allocation functions; GCC cannot see that
// they pair with each other.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size)
{
    ++allocationCount;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

constexpr float frameTime = 1.0f / 60;

class FullTower
{
public:
    /** steadyWalk: no monsters in reach and no spawn due, so nothing starts during the frame. */
    explicit FullTower(bool steadyWalk)
    {
        GameData& data = *game.data;
        data.currTower = 4;
        data.topTower = 4;
        data.currTopFloor = 170;
        data.magicLv[Magic::HeroCap] = 25;  // 55 heroes
        data.heroLv = 400;
        if (steadyWalk) {
            // Save point 161: the floors below hold no monster. Heroes come by holding
            // a finger on those floors.
            data.magicLv[Magic::SavePoint] = 16;
            data.summonActive[Summon::HeroSwarm] = 1e6f;
            data.summonLv[Summon::HeroSwarm] = 1;
        } else {
            for (int& level : data.soldierLv)
                level = 1;
        }
        data.recalculate();

        Director* director = Director::getInstance();
        Scene* scene = Scene::create();
        director->runWithScene(scene);
        infoBar = InfoBar::create();
        view = extension::ScrollView::create(director->getVisibleSize());
        tower = Tower::create(data.currTower, view, infoBar);
        view->setContainer(tower);
        view->setContentOffset(Vec2(0, -187 * 80));
        scene->addChild(view);
        scene->addChild(infoBar);
        director->drawScene(frameTime, false);
        touch = new Touch();
        if (steadyWalk) {
            // A dozen walkers leave many frames without a floor change.
            for (int floor = 1; tower->heroes.size() < 12; floor += 3) {
                pointAt(floor);
                tower->touchBegan(touch);
                for (int frame = 0; frame < 7; ++frame)
                    step(false);
                tower->touchEnded(touch);
            }
            // Let every birth end.
            for (int frame = 0; frame < 60; ++frame)
                step(false);
        } else {
            for (int frame = 0; frame < 600; ++frame)
                step(true);
        }
    }

    void pointAt(int floor)
    {
        const Vec2 world = tower->convertToWorldSpace(tower->floors[floor - 1]->getPosition() + Vec2(280, 90));
        const Vec2 inView = Director::getInstance()->convertToUI(world);
        touch->setTouchInfo(0, inView.x, inView.y);
    }
    ~FullTower()
    {
        touch->release();
        Director::getInstance()->reset();
    }

    /** One frame: the engine's actions, then (timed) the tower; returns the tower's seconds. */
    double step(bool refill)
    {
        Director::getInstance()->drawScene(frameTime, false);
        GameData& data = *game.data;
        if (refill) {
            // A player tapping floor after floor keeps the cap reached.
            while (static_cast<int>(tower->heroes.size()) < data.heroCap) {
                pointAt(1 + cocos2d::SeededRandom::next() % 170);
                tower->touchBegan(touch);
                tower->touchEnded(touch);
            }
        }
        const auto start = std::chrono::steady_clock::now();
        tower->update(frameTime);
        const auto end = std::chrono::steady_clock::now();
        return std::chrono::duration<double>(end - start).count();
    }

    BenchGame game{nullptr, 7};
    extension::ScrollView* view = nullptr;
    InfoBar* infoBar = nullptr;
    Tower* tower = nullptr;
    Touch* touch = nullptr;
};

void BM_TowerUpdateFullLoad(benchmark::State& state)
{
    FullTower full(false);
    long allocations = 0;
    long frames = 0;
    for (auto _ : state) {
        const long before = allocationCount;
        const double seconds = full.step(true);
        allocations += allocationCount - before;
        ++frames;
        state.SetIterationTime(seconds);
    }
    state.counters["units"] = full.tower->heroes.size() + full.tower->soldiers.size();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}
BENCHMARK(BM_TowerUpdateFullLoad)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(3000)
    ->Apply(coldMinAndMedian);

void BM_TowerUpdateSteadyFrame(benchmark::State& state)
{
    FullTower full(true);
    std::vector<int> floorsBefore(full.tower->heroes.size());
    long allocations = 0;
    long frames = 0;
    long quietAllocations = 0;
    long quietFrames = 0;
    for (auto _ : state) {
        // Walking heroes only: every one is born and none is in reach of a monster.
        for (size_t i = 0; i < floorsBefore.size(); ++i)
            floorsBefore[i] = full.tower->heroes[i]->floor;
        const long before = allocationCount;
        const double seconds = full.step(false);
        const long made = allocationCount - before;
        allocations += made;
        ++frames;
        // A quiet frame: no hero stepped onto another floor (which starts its walk anew).
        bool quiet = true;
        for (size_t i = 0; i < floorsBefore.size(); ++i)
            quiet = quiet && floorsBefore[i] == full.tower->heroes[i]->floor;
        if (quiet) {
            quietAllocations += made;
            ++quietFrames;
        }
        state.SetIterationTime(seconds);
    }
    state.counters["units"] = full.tower->heroes.size();
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    state.counters["quiet_frames"] = quietFrames;
    state.counters["allocs_per_quiet_frame"] = quietFrames ? static_cast<double>(quietAllocations) / quietFrames : 0;
}
BENCHMARK(BM_TowerUpdateSteadyFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(600)
    ->Apply(coldMinAndMedian);

}  // namespace

BENCHMARK_MAIN();
