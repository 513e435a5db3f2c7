// Busy play headless, as `zephyrgap --headless --script` plays it: the hero and
// all nine jobs levelled, the party panel open, a tap on the top floor every
// quarter second. Each run plays the same SECONDS of that play (600 by default)
// drawing only when pixels are read; the last TIMED seconds of it (60 by
// default, by then some 110 soldiers on the tower) are timed, in one run drawn
// on demand and in another drawn every frame, so that both time the very same
// stretch of play. The whole of the on-demand run is timed as well. A third run
// never draws at all, only updates: the limit the on-demand run can reach, and
// its reference. Each is the minimum and median of several runs in one
// process, the three kinds taking turns; each run also gives its processor
// time, and the load average is printed before and after, since the machine
// may be shared.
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
#include <iterator>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

constexpr double kWarmUpSeconds = 2;
constexpr double kTapEvery = 0.25;

struct RunTimes {
    double whole = 0;      // wall seconds for the whole run
    double timed = 0;      // wall seconds for its last stretch
    double processor = 0;  // processor seconds for the whole run, every thread's
};

enum class Drawing {
    OnDemand,    // drawn only when pixels are read: none are in this play
    EveryFrame,  // the last stretch drawn every frame
    Never,       // update only
};

const char* nameOf(Drawing drawing)
{
    switch (drawing) {
    case Drawing::OnDemand: return "on demand  ";
    case Drawing::EveryFrame: return "every frame";
    case Drawing::Never: return "update only";
    }
    return "";
}

/** One busy run of the given length, its last `timed` seconds drawn as asked. */
RunTimes timeBusyRun(Drawing drawing, double seconds, double timed)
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
    const std::clock_t runProcessorStart = std::clock();
    std::clock_t processorStart = runProcessorStart;
    size_t soldiersAtStretch = 0;
    for (long step = 0; step < frames; ++step) {
        if (step == timedFrom) {
            director->setDrawOnDemand(drawing != Drawing::EveryFrame);
            stretchStart = Clock::now();
            processorStart = std::clock();
            soldiersAtStretch = scene->tower->soldiers.size();
        }
        script.beforeStep(step * interval);
        if (drawing == Drawing::Never)
            director->drawScene(static_cast<float>(interval), false);
        else
            director->mainLoop();
        script.afterStep(step * interval);
    }
    const Clock::time_point end = Clock::now();
    const RunTimes times{std::chrono::duration<double>(end - start).count(),
                         std::chrono::duration<double>(end - stretchStart).count(),
                         static_cast<double>(std::clock() - runProcessorStart) / CLOCKS_PER_SEC};
    const double processor = static_cast<double>(std::clock() - processorStart) / CLOCKS_PER_SEC;
    std::printf("  %s: %.0f s in %.2f s, the last %.0f s in %.2f s (%.2f s of processor; %zu soldiers at its start, "
                "%zu heroes and %zu soldiers at the end, %u frames drawn)\n",
                nameOf(drawing), seconds, times.whole, timed, times.timed, processor, soldiersAtStretch,
                scene->tower->heroes.size(), scene->tower->soldiers.size(), director->getDrawnFrames());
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
    const Drawing kinds[] = {Drawing::OnDemand, Drawing::EveryFrame, Drawing::Never};
    constexpr size_t kindCount = std::size(kinds);
    // Each kind's runs at the kind's own place; the processor time is compared
    // only between drawing on demand and update only.
    std::vector<double> whole[kindCount], stretch[kindCount];
    std::vector<double> onDemandProcessorRuns, updateOnlyProcessorRuns;
    const auto at = [](Drawing drawing) { return static_cast<size_t>(drawing); };
    printLoad("before");
    // A short warm-up of each kind first, so that no measured run pays for cold
    // caches and first-time loads of pictures and glyphs.
    for (const Drawing drawing : kinds)
        timeBusyRun(drawing, kWarmUpSeconds, kWarmUpSeconds);
    for (int run = 0; run < runs; ++run) {
        // The kinds take turns at going first.
        for (size_t turn = 0; turn < kindCount; ++turn) {
            const Drawing drawing = kinds[(turn + static_cast<size_t>(run)) % kindCount];
            const RunTimes times = timeBusyRun(drawing, seconds, timed);
            whole[at(drawing)].push_back(times.whole);
            stretch[at(drawing)].push_back(times.timed);
            if (drawing == Drawing::OnDemand)
                onDemandProcessorRuns.push_back(times.processor);
            else if (drawing == Drawing::Never)
                updateOnlyProcessorRuns.push_back(times.processor);
        }
    }
    const MinAndMedian onDemand = perSimulatedSecond(whole[at(Drawing::OnDemand)], seconds);
    const MinAndMedian updateOnly = perSimulatedSecond(whole[at(Drawing::Never)], seconds);
    const MinAndMedian lazy = perSimulatedSecond(stretch[at(Drawing::OnDemand)], timed);
    const MinAndMedian drawn = perSimulatedSecond(stretch[at(Drawing::EveryFrame)], timed);
    const MinAndMedian never = perSimulatedSecond(stretch[at(Drawing::Never)], timed);
    std::printf("wall seconds per simulated second, min / median of %d runs:\n", runs);
    std::printf("  the whole %.0f s drawn on demand: %.4f / %.4f (%.0f / %.0f times real time; goal at most 1/20 = "
                "0.05)\n",
                seconds, onDemand.min, onDemand.median, 1 / onDemand.min, 1 / onDemand.median);
    std::printf("  the whole %.0f s, update only:    %.4f / %.4f (%.0f / %.0f times real time)\n", seconds,
                updateOnly.min, updateOnly.median, 1 / updateOnly.min, 1 / updateOnly.median);
    const MinAndMedian onDemandProcessor = minAndMedianOf(onDemandProcessorRuns);
    const MinAndMedian updateOnlyProcessor = minAndMedianOf(updateOnlyProcessorRuns);
    std::printf("  on demand's speed / update only's, the whole %.0f s: %.3f / %.3f in wall time, %.3f / %.3f in "
                "processor time\n",
                seconds, updateOnly.min / onDemand.min, updateOnly.median / onDemand.median,
                updateOnlyProcessor.min / onDemandProcessor.min, updateOnlyProcessor.median / onDemandProcessor.median);
    std::printf("  the last %.0f s drawn on demand:   %.4f / %.4f\n", timed, lazy.min, lazy.median);
    std::printf("  the last %.0f s drawn every frame: %.4f / %.4f\n", timed, drawn.min, drawn.median);
    std::printf("  the last %.0f s, update only:      %.4f / %.4f\n", timed, never.min, never.median);
    std::printf("  every frame / on demand, the same %.0f s: %.0f / %.0f\n", timed, drawn.min / lazy.min,
                drawn.median / lazy.median);
    std::printf("  every frame / update only, the same %.0f s: %.0f / %.0f\n", timed, drawn.min / never.min,
                drawn.median / never.median);
    printLoad("after");
    return 0;
}
