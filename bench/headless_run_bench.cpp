// Busy play headless, as `zephyrgap --headless --script` plays it: the hero and
// all nine jobs levelled, the party panel open, a tap on the top floor every
// quarter second. The run that draws only when pixels are read (600 simulated
// seconds) is timed beside the run that draws every frame (a shorter stretch of
// the same play; both are given per simulated second), each the minimum and
// median of several runs, in one process. Each run also gives its processor
// time, and the load average is printed before and after, since the machine
// may be shared.
//
//   headless_run_bench [RUNS] [SECONDS_DRAWN_EVERY_FRAME]
#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/EventScript.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

constexpr double kSimulatedSeconds = 600;
constexpr double kWarmUpSeconds = 2;
constexpr double kTapEvery = 0.25;

/** Seconds of wall time for one busy run of the given length. */
double timeBusyRun(bool drawOnDemand, double seconds)
{
    BenchGame game;
    game.levelTheParty();

    Director* director = Director::getInstance();
    director->setDrawOnDemand(drawOnDemand);
    GameScene* scene = game.playWithPartyOpen();
    // The view shows the top floor; its room is the one to tap.
    std::vector<ScriptEvent> events;
    std::string error;
    parseEventScript(tapScript(topFloorRoom(scene), seconds, kTapEvery), events, error);
    ScriptPlayer script(std::move(events), TouchInput::shared());
    const double interval = director->getAnimationInterval();
    const long frames = static_cast<long>(seconds / interval);

    const auto start = std::chrono::steady_clock::now();
    const std::clock_t processorStart = std::clock();
    for (long step = 0; step < frames; ++step) {
        script.beforeStep(step * interval);
        director->mainLoop();
        script.afterStep(step * interval);
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    std::printf("  %s %.0f s: %.2f s, %.2f s of processor (%zu heroes, %zu soldiers at the end, %u frames drawn)\n",
                drawOnDemand ? "on demand" : "every frame", seconds, took.count(), processor,
                scene->tower->heroes.size(), scene->tower->soldiers.size(), director->getDrawnFrames());
    TouchInput::shared().reset();
    return took.count();
}

/** Minimum and median over the runs, in seconds of wall time per simulated second. */
MinAndMedian perSimulatedSecond(const std::vector<double>& times, double seconds)
{
    const MinAndMedian wall = minAndMedianOf(times);
    return {wall.min / seconds, wall.median / seconds};
}

void printLoad(const char* when)
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3)
        std::printf("load average %s: %.1f %.1f %.1f\n", when, load[0], load[1], load[2]);
}

}  // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    const double drawnSeconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 20.0;
    std::vector<double> onDemand, everyFrame;
    printLoad("before");
    // A short warm-up of each kind first, so that no measured run pays for cold
    // caches and first-time loads of pictures and glyphs.
    timeBusyRun(true, kWarmUpSeconds);
    timeBusyRun(false, kWarmUpSeconds);
    for (int run = 0; run < runs; ++run) {
        onDemand.push_back(timeBusyRun(true, kSimulatedSeconds));
        everyFrame.push_back(timeBusyRun(false, drawnSeconds));
    }
    const MinAndMedian lazy = perSimulatedSecond(onDemand, kSimulatedSeconds);
    const MinAndMedian drawn = perSimulatedSecond(everyFrame, drawnSeconds);
    std::printf("wall seconds per simulated second, min / median of %d runs:\n", runs);
    std::printf("  drawing every frame: %.4f / %.4f (600 s would take %.0f / %.0f s)\n", drawn.min, drawn.median,
                drawn.min * kSimulatedSeconds, drawn.median * kSimulatedSeconds);
    std::printf("  drawing on demand:   %.4f / %.4f (600 s took %.1f / %.1f s; goal at most 1/20 = 0.05)\n", lazy.min,
                lazy.median, lazy.min * kSimulatedSeconds, lazy.median * kSimulatedSeconds);
    std::printf("  every frame / on demand: %.0f / %.0f\n", drawn.min / lazy.min, drawn.median / lazy.median);
    printLoad("after");
    return 0;
}
