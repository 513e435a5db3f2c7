// Touches on the play scene against the number of units on the tower: 0 (a tree
// with no units), 10, 100 and 1,000 soldiers standing on it, none of them with a
// touch listener. Before every event a node on the tower steps in front of the
// others, as units joining and leaving it do all the time in busy play, so the
// tree has always changed since the last event. A tap is one began and one ended event on the
// tower's side, where it neither summons nor buys. Prints each count's cost per
// event over the tree with no units, for the fastest and the median runs, in
// processor time: the machine these run on is shared, and a tap never waits.
#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "engine/events/TouchInput.h"
#include "game/world/Soldier.h"

#include <cstdio>
#include <map>
#include <string>
#include <vector>

USING_NS_CC;

namespace {

// Left of the walls, level with the middle of the screen.
const Vec2 kBesideTheTower(8, designHeight / 2.0f);

void touchEvents(benchmark::State& state)
{
    BenchGame game;
    game.levelTheParty();
    Director* director = Director::getInstance();
    director->setDrawOnDemand(true);
    Scene* root = GameScene::createScene();
    GameScene* scene = static_cast<GameScene*>(root->getChildren().front());
    director->runWithScene(root);
    director->mainLoop();
    Tower* tower = scene->tower;
    const int units = static_cast<int>(state.range(0));
    for (int i = 0; i < units; ++i)
        tower->addChild(Soldier::create(i % jobCount, tower->floors), zOrderUI + 10);
    // The one that steps in front: a plain node, so that every count moves the same.
    Node* mover = Node::create();
    tower->addChild(mover, zOrderUI + 10);
    const size_t heroes = tower->heroes.size();

    TouchInput& input = TouchInput::shared();
    for (auto _ : state) {
        mover->setLocalZOrder(zOrderUI + 10);
        input.began(kBesideTheTower);
        mover->setLocalZOrder(zOrderUI + 10);
        input.ended(kBesideTheTower);
    }
    state.SetItemsProcessed(2 * state.iterations());
    if (tower->heroes.size() != heroes)
        state.SkipWithError("the taps summoned heroes: they must land beside the tower");
    input.reset();
}

}  // namespace

BENCHMARK(touchEvents)->Arg(0)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

namespace {

/** Prints the runs as usual, then each unit count's time over the one with no units. */
class FlatnessReporter : public SummaryReporter
{
public:
    void ReportRuns(const std::vector<Run>& reported) override
    {
        SummaryReporter::ReportRuns(reported);
        for (const Run& run : reported) {
            if (run.run_type == Run::RT_Iteration)
                _byUnits[run.run_name.args].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override
    {
        SummaryReporter::Finalize();
        const MinAndMedian none = minAndMedianOf(_byUnits["0"]);
        if (none.min <= 0)
            return;
        std::printf("\n%-6s %14s %14s %12s %12s\n", "units", "us/event min", "us/event med", "min / none",
                    "med / none");
        for (const char* units : {"0", "10", "100", "1000"}) {
            const MinAndMedian runs = minAndMedianOf(_byUnits[units]);
            // Each iteration is one tap: two events.
            std::printf("%-6s %14.3f %14.3f %12.2f %12.2f\n", units, runs.min / 2, runs.median / 2, runs.min / none.min,
                        runs.median / none.median);
        }
    }

private:
    std::map<std::string, std::vector<double>> _byUnits;
};

}  // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    FlatnessReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
