// An hour of simulated play: the play scene with the hero and all nine jobs
// levelled and the party panel open, a tap on the top floor every quarter
// second, the hero's level-up button held for a second of every two and a job
// level bought through the panel every ten seconds, every frame updated (the
// autosave included) and drawn headless once a second. Prints the resident
// memory and the heap in use every ten simulated minutes; flat memory after
// the first ten minutes means nothing grows with purchases, taps, saves or
// frames (the heap in use tells a leak from pages the allocator keeps).
#include "bench/BenchGame.h"
#include "engine/cocos2d.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/EventScript.h"
#include "game/scenes/GameScene.h"
#include "game/state/GameData.h"
#include "game/ui/PartyContent.h"

#include <cstdio>
#include <malloc.h>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

USING_NS_CC;

namespace {

constexpr int framesPerSecond = 60;
constexpr int simulatedSeconds = 3600;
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

} // namespace

int main()
{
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

    std::printf("simulated minute\tresident KiB\theap in use KiB\thero level\tjob levels\n");
    long step = 0;
    for (int second = 0; second <= simulatedSeconds; ++second) {
        if (second % 600 == 0) {
            int jobLevels = 0;
            for (int job = 0; job < jobCount; ++job)
                jobLevels += data->soldierLv[job];
            std::printf("%d\t%ld\t%ld\t%d\t%d\n", second / 60, residentKilobytes(), heapInUseKilobytes(),
                        data->heroLv, jobLevels);
            std::fflush(stdout);
        }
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
