// One frame of the play scene at full load: the hero cap reached, every
// companion job recruited and spawning, the party panel open. The update
// (actions, scheduler, tower, panels) is measured apart from the headless
// render, side by side in one run.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/BenchRuns.h"
#include "engine/cocos2d.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/support/ScreenMetrics.h"
#include "game/world/Floor.h"
#include "game/world/Tower.h"

#include <string>

USING_NS_CC;

namespace {

constexpr float frameTime = 1.0f / 60;

/** A play scene in a throw-away store, loaded until every unit kind is on the tower. */
class LoadedScene
{
    BenchGame _game;

public:
    LoadedScene()
    {
        Director* director = Director::getInstance();
        GameData* data = _game.data;
        _game.levelTheParty();

        Scene* root = GameScene::createScene();
        scene = static_cast<GameScene*>(root->getChildren().front());
        director->runWithScene(root);
        director->drawScene(frameTime);
        scene->onPartyButton(nullptr);

        // Keep summoning on the first floors until the cap is out, then let the jobs spawn.
        const Floor* first = scene->tower->floors.front();
        const Vec2 room =
            first->getPosition() + Vec2(first->getContentSize().width / 2, first->getContentSize().height / 2);
        const Vec2 world = scene->tower->convertToWorldSpace(room);
        for (int frame = 0; frame < 1200; ++frame) {
            if (frame % 10 == 0 && static_cast<int>(scene->tower->heroes.size()) < data->heroCap) {
                Touch* touch = new Touch();
                const Vec2 inView = director->convertToUI(world);
                touch->setTouchInfo(frame, inView.x, inView.y);
                scene->onTouchBegan(touch, nullptr);
                scene->onTouchEnded(touch, nullptr);
                touch->release();
            }
            director->drawScene(frameTime, false);
        }
    }

    GameScene* scene = nullptr;
};

LoadedScene& loaded()
{
    static LoadedScene instance;
    return instance;
}

void reportLoad(benchmark::State& state)
{
    const GameScene* scene = loaded().scene;
    state.counters["heroes"] = static_cast<double>(scene->tower->heroes.size());
    state.counters["soldiers"] = static_cast<double>(scene->tower->soldiers.size());
}

void BM_PlaySceneUpdate(benchmark::State& state)
{
    Director* director = Director::getInstance();
    loaded();
    for (auto _ : state)
        director->drawScene(frameTime, false);
    reportLoad(state);
}
BENCHMARK(BM_PlaySceneUpdate)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

void BM_PlaySceneUpdateAndRender(benchmark::State& state)
{
    Director* director = Director::getInstance();
    loaded();
    for (auto _ : state)
        director->drawScene(frameTime, true);
    reportLoad(state);
}
BENCHMARK(BM_PlaySceneUpdateAndRender)->Unit(benchmark::kMicrosecond)->Apply(minAndMedian);

}  // namespace

BENCHMARK_MAIN();
