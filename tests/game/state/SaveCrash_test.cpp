// Kills a child that plays a fixed sequence of game actions (periodic saves,
// purchases of every kind, offline earnings and their payout, a tower clear and
// a tower reset) and checks the reopened store against the store after each
// whole action of the same sequence played without a kill: it must equal one
// of them, at least the last one the child reported done and at most the one
// after. So no action is half applied, none completed is lost, and nothing is
// paid twice.
//
// Kills land at chosen points (before every write and sync SQLite makes inside
// each kind of action) and at random times. ZEPHYRGAP_CRASH_ROUNDS sets the
// number of random kills (1000 by default, in four parts) for a longer run on
// demand.
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/CryptoManager.h"
#include "game/support/DataManager.h"
#include "game/ui/TowerReset.h"

#include "engine/base/UserDefault.h"
#include "engine/base/WallClock.h"
#include "tests/support/FaultVfs.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using cocos2d::UserDefault;
using cocos2d::WallClock;
namespace fs = std::filesystem;

constexpr int actionCount = 240;
constexpr std::time_t startTime = 1800000000;

enum class Action { Save, Hero, Job, Magic, Summon, OfflineEarnings, OfflinePayout, TowerClear, TowerReset };

Action actionAt(int k)
{
    if (k % 120 == 60)
        return Action::TowerClear;
    if (k % 120 == 119)
        return Action::TowerReset;
    static const Action cycle[] = {Action::Save,         Action::Hero,   Action::Job,
                                   Action::Magic,        Action::Summon, Action::OfflineEarnings,
                                   Action::OfflinePayout};
    return cycle[k % 7];
}

void perform(GameData& data, int k)
{
    switch (actionAt(k)) {
    case Action::Save:
        WallClock::advance(5);
        data.allRdTotalPlayTime += 5;
        data.currRdTotalPlayTime += 5;
        data.towerTotalPlayTime += 5;
        data.totalSummonHero += 3;
        data.currCoin += HugeNumber(1234L);
        data.summonCooldown[k % summonCount] = static_cast<float>(k);
        data.save();
        break;
    case Action::Hero: data.buyHeroLevel(); break;
    case Action::Job: data.buySoldierLevel(k % jobCount); break;
    case Action::Magic: data.buyMagicLevel(k % (magicCount - 1)); break;
    case Action::Summon: data.buySummonLevel(k % summonCount); break;
    case Action::OfflineEarnings:
        WallClock::advance(1000 + k);
        data.calcOfflineCoins();
        break;
    case Action::OfflinePayout: data.payOfflineCoin(); break;
    case Action::TowerClear: data.recordTowerClear(); break;
    case Action::TowerReset: resetTowerProgress(data); break;
    }
}

// Every value of the store, deciphered where it deciphers.
std::string snapshot()
{
    std::string text;
    for (const std::string& key : UserDefault::getInstance()->getAllKeys()) {
        std::string value = DataManager::loadAndDecrypt(key);
        if (value == CryptoManager::missingMarker)
            value = UserDefault::getInstance()->getStringForKey(key.c_str());
        text += key + "=" + value + "\n";
    }
    return text;
}

void writeStartingStore()
{
    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_FINISHED_KEY, true);
    DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, std::to_string(startTime));
    DataManager::encryptAndSave(LAST_MOVIE_ADS_TIME_KEY, std::to_string(startTime));
    DataManager::encryptAndSave(CURR_COIN_KEY, "1" + std::string(60, '0'));
}

void startGame(GameData& data)
{
    WallClock::reset();
    WallClock::setFixedTime(startTime);
    data.load();
    data.recalculate();
}

class SaveCrash : public testing::Test
{
protected:
    void SetUp() override
    {
        writeStartingStore();
        UserDefault::destroyInstance();
        fs::copy_file(store.file(), startFile());
        GameData data;
        startGame(data);
        snapshots.push_back(snapshot());
        for (int k = 0; k < actionCount; ++k) {
            perform(data, k);
            snapshots.push_back(snapshot());
        }
        UserDefault::destroyInstance();
        WallClock::reset();
    }

    std::string startFile() const { return store.folder() + "/start.sqlite"; }

    // Plays the sequence in a child on a fresh copy of the starting store and
    // returns the reported count of whole actions once the child has ended:
    // killed by `kill` or by itself at the write `killAtWrite` of action
    // `killIn` (when given).
    int playInChild(const std::function<void(pid_t)>& kill, int killIn = -1, int killAtWrite = -1)
    {
        fs::remove(store.file());
        fs::remove(store.file() + "-wal");
        fs::remove(store.file() + "-shm");
        fs::copy_file(startFile(), store.file());
        int fds[2];
        if (pipe(fds) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            childPlays(fds[1], killIn, killAtWrite);
        }
        close(fds[1]);
        kill(child);
        int status = 0;
        waitpid(child, &status, 0);
        int done = 0;
        int value = 0;
        while (read(fds[0], &value, sizeof value) == sizeof value)
            done = value;
        close(fds[0]);
        return done;
    }

    [[noreturn]] static void childPlays(int reportFd, int killIn, int killAtWrite)
    {
        FaultVfs vfs;
        GameData data;
        startGame(data);
        for (int k = 0; k < actionCount; ++k) {
            if (k == killIn) {
                const int first = vfs.writes();
                vfs.setBeforeWrite([first, killAtWrite](int count) {
                    if (count == first + killAtWrite)
                        raise(SIGKILL);
                });
            }
            perform(data, k);
            vfs.setBeforeWrite(nullptr);
            const int done = k + 1;
            if (write(reportFd, &done, sizeof done) != sizeof done)
                _exit(1);
        }
        _exit(0);
    }

    // The reopened store equals the store after `done` or `done + 1` actions.
    void expectWholeActions(int done, const std::string& round)
    {
        UserDefault::setFilePath(store.file());
        const std::string found = snapshot();
        UserDefault::destroyInstance();
        const bool asReported = found == snapshots[done];
        const bool oneMore = done < actionCount && found == snapshots[done + 1];
        EXPECT_TRUE(asReported || oneMore) << round << ": after " << done << " actions the store holds\n" << found;
        for (const auto& entry : fs::directory_iterator(store.folder()))
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << round;
    }

    TempStore store;
    std::vector<std::string> snapshots;
};

const char* actionName(Action action)
{
    static const char* const names[] = {"save",           "hero level",  "job level",
                                        "magic",          "summon",      "offline earnings",
                                        "offline payout", "tower clear", "tower reset"};
    return names[static_cast<int>(action)];
}

TEST_F(SaveCrash, AKillAtEveryWriteInsideEachActionLeavesItWholeOrUndone)
{
    const int firstOfEach[] = {7, 8, 9, 10, 11, 12, 13, 60, 119};
    for (const int k : firstOfEach) {
        for (int write = 0;; ++write) {
            const int done = playInChild([](pid_t) {}, k, write);
            expectWholeActions(done,
                               std::string(actionName(actionAt(k))) + " killed at write " + std::to_string(write));
            if (done > k)
                break;  // the action finished before this write: every point is covered
            ASSERT_EQ(done, k);
        }
    }
}

// The random kills run as four parts with seeds of their own, so that a
// parallel test run spreads them over the cores.
class RandomKills : public SaveCrash, public testing::WithParamInterface<unsigned>
{};

TEST_P(RandomKills, NeverLoseOrTearAnAction)
{
    const char* chosen = std::getenv("ZEPHYRGAP_CRASH_ROUNDS");
    const int rounds = (chosen != nullptr ? std::atoi(chosen) : 1000) / 4;
    std::mt19937 random(GetParam());
    int killedInside = 0;
    for (int round = 0; round < rounds; ++round) {
        const int delay = static_cast<int>(random() % 8000);
        const int done = playInChild([delay](pid_t child) {
            usleep(static_cast<useconds_t>(delay));
            kill(child, SIGKILL);
        });
        if (done < actionCount)
            ++killedInside;
        expectWholeActions(done, "round " + std::to_string(round));
        if (HasFailure())
            return;
    }
    // Most kills must land while the child is playing, not after it.
    EXPECT_GT(killedInside, rounds / 2);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKills, testing::Values(1414u, 2828u, 4242u, 5656u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                             return "Seed" + std::to_string(info.param);
                         });

}  // namespace
