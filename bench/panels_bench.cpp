// Press-and-hold buying of hero levels from level 5000: ten simulated seconds
// of the party panel with the finger down, every frame timed. Reported as
// shares of the 16.7 ms frame budget: the worst and the median frame, for the
// update alone and for the update with the headless drawing, side by side.
#include <benchmark/benchmark.h>

#include "BenchRuns.h"
#include "BenchGame.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "state/GameData.h"
#include "support/ScreenMetrics.h"
#include "ui/PartyContent.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr double budgetMs = 1000.0 / 60;
constexpr int holdFrames = 600;
constexpr int startLevel = 5000;

// The party panel in a scene of its own, in a throw-away store.
class PartyScene
{
private:
    BenchGame _game;

public:
    PartyScene()
    {
        Director* director = Director::getInstance();
        data->tuFinished = true;
        data->heroLv = startLevel;
        data->recalculate();

        auto* list = extension::ScrollView::create(Size(screenTopRight.x, 600));
        list->setDirection(extension::ScrollView::Direction::VERTICAL);
        list->setPosition(Vec2(0, 100));
        party = PartyContent::create(list);
        list->setContainer(party);
        party->layoutRows();
        list->setContentOffset(list->minContainerOffset(), false);
        Scene* scene = Scene::create();
        scene->addChild(list);
        director->runWithScene(scene);
        director->drawScene(frameTime);
    }

    // Back to level 5000 with coins for every level the hold can buy.
    void restart()
    {
        party->cancelHold();
        data->heroLv = startLevel;
        data->updateHeroStats();
        data->currCoin = HugeNumber(std::string(1, '9') + std::string(200, '0'));
        party->updateHeroInfo();
        party->update(0);
    }

    void pressHeroButton()
    {
        pressPartyButton(party, party->heroRow().levelUpSprite);
    }

    GameData* data = _game.data;
    PartyContent* party = nullptr;
};

PartyScene& partyScene()
{
    static PartyScene instance;
    return instance;
}

double share(double ms)
{
    return ms / budgetMs;
}

// One hold of ten seconds per iteration; `draw` adds the headless drawing.
void holdHeroLevels(benchmark::State& state, bool draw)
{
    PartyScene& scene = partyScene();
    Director* director = Director::getInstance();
    std::vector<double> frames;
    int bought = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.restart();
        scene.pressHeroButton();
        state.ResumeTiming();
        for (int frame = 0; frame < holdFrames; ++frame) {
            const auto start = std::chrono::steady_clock::now();
            scene.party->update(frameTime);
            director->drawScene(frameTime, draw);
            const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
            frames.push_back(spent.count());
        }
        bought = scene.data->heroLv - startLevel;
    }
    std::sort(frames.begin(), frames.end());
    state.counters["worst_share"] = share(frames.back());
    state.counters["median_share"] = share(frames[frames.size() / 2]);
    state.counters["levels_bought"] = bought;
    state.counters["frames_over_budget"] =
        static_cast<double>(frames.end() - std::upper_bound(frames.begin(), frames.end(), budgetMs));
}

void BM_HoldHeroLevelsUpdate(benchmark::State& state)
{
    holdHeroLevels(state, false);
}
BENCHMARK(BM_HoldHeroLevelsUpdate)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(minAndMedian);

void BM_HoldHeroLevelsWithDrawing(benchmark::State& state)
{
    holdHeroLevels(state, true);
}
BENCHMARK(BM_HoldHeroLevelsWithDrawing)->Unit(benchmark::kMillisecond)->Iterations(3)->Apply(minAndMedian);

} // namespace

BENCHMARK_MAIN();
