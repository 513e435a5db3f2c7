// Busy play headless, as `zephyrgap --headless --script` plays it: the hero and
// all nine jobs levelled, the party panel open, a tap on the top floor every
// quarter second. Each run plays the same SECONDS of that play (600 by default)
// drawing only when pixels are read; the last TIMED seconds of it (60 by
// default, by then some 110 soldiers on the tower) are timed, in one run drawn
// on demand and in the other drawn every frame, so that both time the very same
// stretch of play. The whole of the on-demand run is timed as well. Each is the
// minimum and median of several runs in one process, the two kinds taking turns;
// each run also gives its processor time, and the load average is printed
// before and after, since the machine may be shared.
//
//   headless_run_bench [RUNS] [SECONDS] [TIMED]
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

constexpr double kWarmUpSeconds = 2;
constexpr double kTapEvery = 0.25;

struct RunTimes {
    double whole = 0;  // wall seconds for the whole run
    double timed = 0;  // wall seconds for its last stretch
};

/** One busy run of the given length, its last `timed` seconds drawn every frame unless `drawOnDemand`. */
RunTimes timeBusyRun(bool drawOnDemand, double seconds, double timed)
{
    BenchGame game;
    game.levelTheParty();

    Director* director = Director::getInstance();
    director->setDrawOnDemand(true);
    GameScene* scene = game.playWithPartyOpen();
    // The view shows the top floor; its room is the one to tap.
    std::vector<ScriptEvent> events;
    std::string error;
    parseEventScript(tapScript(topFloorRoom(scene), seconds, kTapEvery), events, error);
    ScriptPlayer script(std::move(events), TouchInput::shared());
    const double interval = director->getAnimationInterval();
    const long frames = static_cast<long>(seconds / interval);
    const long timedFrom = frames - static_cast<long>(timed / interval);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    Clock::time_point stretchStart = start;
    std::clock_t processorStart = std::clock();
    size_t soldiersAtStretch = 0;
    for (long step = 0; step < frames; ++step) {
        if (step == timedFrom) {
            director->setDrawOnDemand(drawOnDemand);
            stretchStart = Clock::now();
            processorStart = std::clock();
            soldiersAtStretch = scene->tower->soldiers.size();
        }
        script.beforeStep(step * interval);
        director->mainLoop();
        script.afterStep(step * interval);
    }
    const Clock::time_point end = Clock::now();
    const RunTimes times{std::chrono::duration<double>(end - start).count(),
                         std::chrono::duration<double>(end - stretchStart).count()};
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    std::printf("  %s: %.0f s in %.2f s, the last %.0f s in %.2f s (%.2f s of processor; %zu soldiers at its start, "
                "%zu heroes and %zu soldiers at the end, %u frames drawn)\n",
                drawOnDemand ? "on demand  " : "every frame", seconds, times.whole, timed, times.timed, processor,
                soldiersAtStretch, scene->tower->heroes.size(), scene->tower->soldiers.size(),
                director->getDrawnFrames());
    TouchInput::shared().reset();
    return times;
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
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 9;
    const double seconds = argc > 2 ? std::max(1.0, std::atof(argv[2])) : 600.0;
    const double timed = argc > 3 ? std::min(seconds, std::max(1.0, std::atof(argv[3]))) : std::min(seconds, 60.0);
    std::vector<double> onDemandWhole, onDemand, everyFrame;
    printLoad("before");
    // A short warm-up of each kind first, so that no measured run pays for cold
    // caches and first-time loads of pictures and glyphs.
    timeBusyRun(true, kWarmUpSeconds, kWarmUpSeconds);
    timeBusyRun(false, kWarmUpSeconds, kWarmUpSeconds);
    for (int run = 0; run < runs; ++run) {
        // The kinds take turns at going first.
        for (const bool drawOnDemand : {run % 2 == 0, run % 2 != 0}) {
            const RunTimes times = timeBusyRun(drawOnDemand, seconds, timed);
            (drawOnDemand ? onDemand : everyFrame).push_back(times.timed);
            if (drawOnDemand)
                onDemandWhole.push_back(times.whole);
        }
    }
    const MinAndMedian whole = perSimulatedSecond(onDemandWhole, seconds);
    const MinAndMedian lazy = perSimulatedSecond(onDemand, timed);
    const MinAndMedian drawn = perSimulatedSecond(everyFrame, timed);
    std::printf("wall seconds per simulated second, min / median of %d runs:\n", runs);
    std::printf("  the whole %.0f s drawn on demand: %.4f / %.4f (%.0f / %.0f times real time; goal at most 1/20 = "
                "0.05)\n",
                seconds, whole.min, whole.median, 1 / whole.min, 1 / whole.median);
    std::printf("  the last %.0f s drawn on demand:   %.4f / %.4f\n", timed, lazy.min, lazy.median);
    std::printf("  the last %.0f s drawn every frame: %.4f / %.4f\n", timed, drawn.min, drawn.median);
    std::printf("  every frame / on demand, the same %.0f s: %.0f / %.0f\n", timed, drawn.min / lazy.min,
                drawn.median / lazy.median);
    printLoad("after");
    return 0;
}
