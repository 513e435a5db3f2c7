// Simulated play on the play scene, an hour unless a number of simulated
// minutes is given: the hero and all nine jobs levelled and the party panel
// open, a tap on the top floor every quarter second, the hero's level-up button
// held for a second of every two and a job level bought through the panel every
// ten seconds, every frame updated (the autosave included) and drawn headless
// once a second. The climb reaches the last floor within the first ten minutes
// and its boss then lies down waiting for a finishing tap that never comes, as
// in a game left running. Prints, every ten simulated minutes, the resident
// memory, the heap in use, the soldiers on the tower and the pictures loaded;
// flat memory after the first twenty minutes means nothing grows with
// purchases, taps, saves, spawns or frames (the heap in use tells a leak from
// pages the allocator keeps).
#include "bench/BenchGame.h"
#include "engine/cocos2d.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/EventScript.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/ui/PartyContent.h"
#include "game/world/Tower.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <malloc.h>
#include <string>
#include <utility>
#include <vector>

USING_NS_CC;

namespace {

constexpr int framesPerSecond = 60;
constexpr int defaultMinutes = 60;
constexpr double tapEvery = 0.25;

long residentKilobytes()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stol(line.substr(6));
    }
    return -1;
}

// One simulated second of play, its first frame drawn.
void playOneSecond(ScriptPlayer& script, long& step)
{
    Director* director = Director::getInstance();
    const double interval = director->getAnimationInterval();
    for (int frame = 0; frame < framesPerSecond; ++frame, ++step) {
        script.beforeStep(step * interval);
        director->drawScene(static_cast<float>(interval), frame == 0);
        script.afterStep(step * interval);
    }
}

long heapInUseKilobytes()
{
    return static_cast<long>(mallinfo2().uordblks / 1024);
}

int jobLevels(const GameData& data)
{
    int levels = 0;
    for (int job = 0; job < jobCount; ++job)
        levels += data.soldierLv[job];
    return levels;
}

void printMark(int second, const GameScene* scene)
{
    const GameData& data = *scene->gameData;
    std::printf("%d\t%ld\t%ld\t%d\t%d\t%zu\t%zu\n", second / 60, residentKilobytes(), heapInUseKilobytes(), data.heroLv,
                jobLevels(data), scene->tower->soldiers.size(),
                Director::getInstance()->getTextureCache()->loadedFileCount());
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    const int minutes = argc > 1 ? std::atoi(argv[1]) : defaultMinutes;
    if (minutes <= 0) {
        std::fprintf(stderr, "usage: long_run_bench [simulated minutes, default %d]\n", defaultMinutes);
        return 2;
    }
    const int simulatedSeconds = minutes * 60;
    BenchGame game;
    GameData* data = game.data;
    game.levelTheParty();
    // Coins for every purchase of the hour.
    data->currCoin = HugeNumber(std::string(1, '9') + std::string(200, '0'));
    GameScene* scene = game.playWithPartyOpen();
    PartyContent* party = scene->partyContent;

    std::vector<ScriptEvent> events;
    std::string error;
    parseEventScript(tapScript(topFloorRoom(scene), simulatedSeconds, tapEvery), events, error);
    ScriptPlayer script(std::move(events), TouchInput::shared());

    std::printf("simulated minute\tresident KiB\theap in use KiB\thero level\tjob levels\tsoldiers\tpictures\n");
    long step = 0;
    for (int second = 0; second <= simulatedSeconds; ++second) {
        if (second % 600 == 0)
            printMark(second, scene);
        const bool holding = second % 2 == 0;
        if (holding)
            pressPartyButton(party, party->heroRow().levelUpSprite);
        playOneSecond(script, step);
        if (holding)
            party->cancelHold();
        if (second % 10 == 0)
            party->onSoldierLevelUp(nullptr, (second / 10) % jobCount);
    }
    return 0;
}
