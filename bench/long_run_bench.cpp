// An hour of simulated play on the party panel: a hero level bought every
// second and a job level every ten, every frame updated, the frames drawn
// headless once a second. Prints the resident memory every ten simulated
// minutes; flat memory after the first ten minutes means nothing grows with
// purchases or frames.
#include "BenchGame.h"
#include "cocos-ext.h"
#include "cocos2d.h"
#include "state/GameData.h"
#include "support/ScreenMetrics.h"
#include "ui/PartyContent.h"

#include <cstdio>
#include <fstream>
#include <string>

USING_NS_CC;

namespace {

constexpr float frameTime = 1.0f / 60;
constexpr int framesPerSecond = 60;
constexpr int simulatedSeconds = 3600;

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

} // namespace

int main()
{
    BenchGame game;
    GameData* data = game.data;
    data->tuFinished = true;
    data->currCoin = HugeNumber(std::string(1, '9') + std::string(200, '0'));
    data->recalculate();

    auto* list = extension::ScrollView::create(Size(screenTopRight.x, 600));
    list->setDirection(extension::ScrollView::Direction::VERTICAL);
    list->setPosition(Vec2(0, 100));
    PartyContent* party = PartyContent::create(list);
    list->setContainer(party);
    party->layoutRows();
    Scene* scene = Scene::create();
    scene->addChild(list);
    Director* director = Director::getInstance();
    director->runWithScene(scene);

    std::printf("simulated minute\tresident KiB\thero level\n");
    for (int second = 0; second <= simulatedSeconds; ++second) {
        if (second % 600 == 0)
            std::printf("%d\t%ld\t%d\n", second / 60, residentKilobytes(), data->heroLv);
        pressPartyButton(party, party->heroRow().levelUpSprite);
        for (int frame = 0; frame < framesPerSecond; ++frame) {
            party->update(frameTime);
            director->drawScene(frameTime, frame == 0);
        }
        party->cancelHold();
        if (second % 10 == 0)
            data->buySoldierLevel((second / 10) % jobCount);
    }
    return 0;
}
