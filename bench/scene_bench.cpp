// One second of the play scene at full load: the hero cap reached, every
// companion job recruited and spawning, the party panel open. The update
// (actions, scheduler, tower, panels) is measured apart from the update with
// the headless render, side by side in one run. Every repetition of either
// builds the same scene afresh (the same seed, the same taps, the same frames)
// and times the same frames of it: its units are counted when the timing starts,
// and a repetition whose scene is not at the hero cap, or differs from the
// first repetition's, fails rather than compare other work.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/world/Tower.h"

#include <optional>
#include <utility>
#include <vector>

USING_NS_CC;

namespace {

constexpr float frameTime = 1.0f / 60;
// Four minutes of play with a tap on the top floor every quarter second: by
// then the climb has reached the last floor and the jobs' soldiers have filled
// the tower (some 110 of them, as many as it keeps from then on). A last tap
// brings the heroes back to their cap before the timing starts.
constexpr int setupFrames = 14400;
constexpr int tapEveryFrames = 15;
// The frames timed in every repetition: one second of play.
constexpr int timedFrames = 60;

/** A play scene in a throw-away store, loaded until every unit kind is on the tower. */
class LoadedScene
{
    BenchGame _game;

public:
    LoadedScene()
    {
        Director* director = Director::getInstance();
        _game.levelTheParty();
        scene = _game.playWithPartyOpen();

        const Vec2 inView = director->convertToUI(topFloorRoom(scene));
        for (int frame = 0; frame < setupFrames; ++frame) {
            if (frame % tapEveryFrames == 0)
                tap(inView);
            director->drawScene(frameTime, false);
        }
        tap(inView);
    }

    std::pair<int, int> units() const
    {
        return {static_cast<int>(scene->tower->heroes.size()), static_cast<int>(scene->tower->soldiers.size())};
    }

    GameScene* scene = nullptr;

private:
    void tap(const Vec2& inView)
    {
        Touch* touch = new Touch();
        touch->setTouchInfo(0, inView.x, inView.y);
        scene->onTouchBegan(touch, nullptr);
        scene->onTouchEnded(touch, nullptr);
        touch->release();
    }
};

// The units the first repetition timed; every later one must time the same.
std::optional<std::pair<int, int>> firstScene;

void timeFrames(benchmark::State& state, bool draw)
{
    Director* director = Director::getInstance();
    LoadedScene loaded;
    const std::pair<int, int> units = loaded.units();
    state.counters["heroes"] = units.first;
    state.counters["soldiers"] = units.second;
    if (units.first != loaded.scene->gameData->heroCap) {
        state.SkipWithError("the heroes are not at their cap");
        return;
    }
    if (!firstScene)
        firstScene = units;
    if (units != *firstScene) {
        state.SkipWithError("this repetition's scene differs from the first one's");
        return;
    }
    for (auto _ : state)
        director->drawScene(frameTime, draw);
    state.counters["soldiers_at_end"] = static_cast<double>(loaded.scene->tower->soldiers.size());
}

void fixedFrames(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMicrosecond)->Iterations(timedFrames)->Apply(coldMinAndMedian);
}

void BM_PlaySceneUpdate(benchmark::State& state)
{
    timeFrames(state, false);
}
BENCHMARK(BM_PlaySceneUpdate)->Apply(fixedFrames);

void BM_PlaySceneUpdateAndRender(benchmark::State& state)
{
    timeFrames(state, true);
}
BENCHMARK(BM_PlaySceneUpdateAndRender)->Apply(fixedFrames);

}  // namespace

// Prints the runs as usual, then the update over the update with its drawing,
// and each as a share of the 16.7 ms frame budget, in wall time (the drawing
// waits on the engine's threads, which the main thread's processor time leaves out).
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::vector<double>& update = reporter.times["BM_PlaySceneUpdate"];
    const std::vector<double>& drawn = reporter.times["BM_PlaySceneUpdateAndRender"];
    printRatioOfRuns("update / update and headless drawing (wall time)", update, drawn);
    const std::vector<double> budget = {frameBudgetUs};
    printRatioOfRuns("update, share of the 16.7 ms frame budget", update, budget);
    printRatioOfRuns("update and headless drawing, share of the 16.7 ms frame budget", drawn, budget);
    benchmark::Shutdown();
    return 0;
}
