#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

namespace {

// Saves the game state over and over, one more summoned hero each time and as
// many coins as heroes, and reports every save that has returned through the pipe.
[[noreturn]] void saveForever(int reportFd)
{
    GameData data;
    data.load();
    for (;;) {
        data.totalSummonHero += 1;
        data.currCoin = HugeNumber(static_cast<long>(data.totalSummonHero));
        data.save();
        const int64_t done = data.totalSummonHero;
        if (write(reportFd, &done, sizeof done) != sizeof done)
            _exit(1);
    }
}

int64_t lastReported(int readFd)
{
    int64_t value = 0;
    int64_t last = 0;
    while (read(readFd, &value, sizeof value) == sizeof value)
        last = value;
    return last;
}

TEST(StoreCrash, AKilledWriterNeverLosesACompletedSaveNorDamagesTheStore)
{
    TempStore store;
    std::mt19937 random(4242);
    int64_t reported = 0;
    for (int round = 0; round < 40; ++round) {
        store.reopen();  // no store connection may cross the fork
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            saveForever(pipeFds[1]);
        }
        close(pipeFds[1]);
        // Every other round the kill waits for a first completed save, so that the
        // writer gets past its start even on a busy machine.
        int64_t first = 0;
        if (round % 2 == 0 && read(pipeFds[0], &first, sizeof first) == sizeof first)
            reported = std::max(reported, first);
        usleep(1000 + random() % 25000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        reported = std::max(reported, lastReported(pipeFds[0]));
        close(pipeFds[0]);

        // The coins are written before the summon count in every save, so the store
        // holds either the same number or one coin more; nothing reported is lost.
        const int64_t heroes = std::atoll(DataManager::loadData(TOTAL_SUMMON_HERO_KEY, "0").c_str());
        const HugeNumber coins(DataManager::loadData(CURR_COIN_KEY, "0"));
        ASSERT_GE(heroes, reported) << "round " << round;
        ASSERT_TRUE(coins >= HugeNumber(static_cast<long>(heroes))) << "round " << round;
        ASSERT_TRUE(coins <= heroes + 1) << "round " << round;
        for (const auto& entry : std::filesystem::directory_iterator(store.folder())) {
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << "round " << round;
        }
    }
    EXPECT_GT(reported, 0);
}

}  // namespace
