/*
 * Checks offline earnings: how GameData turns the time since the stored last-save timestamp into
 * unpaid coins, runs summon timers down, and moves paid coins into the totals. Each test uses a
 * temporary store and a FixedWallClock. SetUp writes two finished flags and the last save time.
 * comeBackAfter then moves the clock and calls load, recalculate and calcOfflineCoins in that
 * order. Results are read both from GameData fields and back from the store through DataManager.
 */
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "tests/support/FixedWallClock.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every test time is an offset from this timestamp.
constexpr int64_t lastSave = 1700000000;

// A player who left at lastSave in the given tower and floor, with running summons.
class OfflineEarningsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        clock.set(lastSave);
        DataManager::saveData(OP_FINISHED_KEY, true);
        DataManager::saveData(TU_FINISHED_KEY, true);
        // The last save time is stored enciphered, and the tests read it back with loadAndDecrypt.
        DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, std::to_string(lastSave));
    }

    void placePlayer(int tower, int floor)
    {
        DataManager::saveData(CURR_TOWER_KEY, tower);
        DataManager::saveData(CURR_TOP_FLOOR_KEY, floor);
    }

    // A launch (or a return to the foreground) after the given absence.
    void comeBackAfter(GameData& data, int64_t seconds)
    {
        clock.set(lastSave + seconds);
        // load reads the store, recalculate derives values from it, and calcOfflineCoins then
        // counts the time since the stored last save.
        data.load();
        data.recalculate();
        data.calcOfflineCoins();
    }

    TempStore store;
    // Members start in declaration order, so the store exists first and the clock already reads
    // lastSave before SetUp sets it.
    FixedWallClock clock{lastSave};
};

struct AbsenceCase {
    int64_t seconds;
    int tower;
    int floor;
    const char* coins;
};

TEST_F(OfflineEarningsTest, PaysPerMinuteOfAbsenceFromFifteenMinutesToSixHours)
{
    // 899 s pays nothing and both 21600 s and 36000 s give 360 × 3 = 1080, so pay starts at
    // fifteen minutes and stops at six hours.
    const std::vector<AbsenceCase> cases = {
        {899, 0, 1, "0"},         {900, 0, 1, "45"},         // 15 minutes at 3 a minute
        {959, 0, 2, "45"},                                   // whole minutes only
        {36000, 0, 1, "1080"},                               // 10 hours pay 360 minutes
        {21600, 0, 1, "1080"},    {21601, 0, 11, "100800"},  // step 10: 280 a minute
        {21601, 0, 12, "108720"},                            // step 11: 280 x 1.08 = 302 a minute
        {3600, 1, 6, "359160"},                              // step 5 + 45 = 50: 5986 a minute
        {3600, 2, 1, "84720360"},                            // step 1 + 45 + 75 = 121: 1412006 a minute
    };
    for (const auto& c : cases) {
        placePlayer(c.tower, c.floor);
        // The store outlives each row, so the unpaid amount and the last save time are reset;
        // otherwise earlier rows would add up.
        DataManager::encryptAndSave(OFFLINE_COIN_KEY, "0");
        DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, std::to_string(lastSave));
        GameData data;
        comeBackAfter(data, c.seconds);
        EXPECT_EQ(data.offlineCoin.toString(), c.coins) << c.seconds << " s in tower " << c.tower;
    }
}

TEST_F(OfflineEarningsTest, TimersRunDownEvenOnShortAbsences)
{
    DataManager::saveData(indexedSaveKey(SUMMON_COOLDOWN_KEY, 0), 1000.0f);
    DataManager::saveData(indexedSaveKey(SUMMON_ACTIVE_KEY, 3), 500.0f);
    GameData data;
    comeBackAfter(data, 899);
    // The cooldown of 1000 s minus 899 s leaves 101; the 500 s of active time stops at 0 and does
    // not go negative.
    EXPECT_FLOAT_EQ(data.summonCooldown[Summon::CompanionRush], 101.0f);
    EXPECT_FLOAT_EQ(data.summonActive[Summon::HeroSwarm], 0.0f);
    EXPECT_TRUE(data.offlineCoin == 0);
    // The saved time moves to the return time even when the absence pays nothing.
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY), std::to_string(lastSave + 899));
}

TEST_F(OfflineEarningsTest, ClockSetBackChangesNothingAndTheSavedTimeNeverGoesBack)
{
    DataManager::saveData(indexedSaveKey(SUMMON_COOLDOWN_KEY, 1), 300.0f);
    GameData data;
    comeBackAfter(data, -50000);
    EXPECT_TRUE(data.offlineCoin == 0);
    EXPECT_FLOAT_EQ(data.summonCooldown[Summon::CoinRush], 300.0f);
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY), std::to_string(lastSave));
    // The key stays absent, so loadData returns the given default: going back in time writes no
    // unpaid amount.
    EXPECT_EQ(DataManager::loadData(OFFLINE_COIN_KEY, "none"), "none");
}

TEST_F(OfflineEarningsTest, NothingHappensWhileAVideoIsPending)
{
    GameData data;
    clock.set(lastSave + 5000);
    data.load();
    // The flag is set after load and before the calculation, and it blocks both the coins and the
    // timestamp update.
    data.moviePlaying = true;
    data.calcOfflineCoins();
    EXPECT_TRUE(data.offlineCoin == 0);
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY), std::to_string(lastSave));
}

TEST_F(OfflineEarningsTest, TwoAbsencesWithoutPayingAddUp)
{
    {
        // The scope ends without paying, so only the store carries the 60 coins forward.
        GameData first;
        comeBackAfter(first, 1200);  // 20 minutes: 60
        EXPECT_EQ(first.offlineCoin.toString(), "60");
    }
    GameData second;
    clock.set(lastSave + 1200 + 1800);  // another 30 minutes: 90 more
    second.load();
    // load alone restores the unpaid 60; the later call adds 30 minutes × 3 = 90.
    EXPECT_EQ(second.offlineCoin.toString(), "60");
    second.calcOfflineCoins();
    EXPECT_EQ(second.offlineCoin.toString(), "150");
}

TEST_F(OfflineEarningsTest, QuittingWithTheDialogOpenKeepsTheCoins)
{
    {
        GameData before;
        comeBackAfter(before, 3000);  // 50 minutes: 150, offered and not taken
    }
    GameData after;
    // Ten seconds after the last calculation is under fifteen minutes, so nothing is added.
    clock.set(lastSave + 3010);
    after.load();
    after.calcOfflineCoins();  // too short for more
    EXPECT_EQ(after.offlineCoin.toString(), "150");
}

TEST_F(OfflineEarningsTest, PayingAddsToEveryTotalAndClearsTheUnpaidAmount)
{
    DataManager::encryptAndSave(CURR_COIN_KEY, "1000");
    DataManager::encryptAndSave(TOWER_TOTAL_COIN_KEY, "5");
    GameData data;
    comeBackAfter(data, 900);
    data.payOfflineCoin();
    EXPECT_TRUE(data.offlineCoin == 0);
    EXPECT_EQ(data.currCoin.toString(), "1045");
    // The round totals start at 0 and gain 45, and the tower total goes from 5 to 50.
    EXPECT_EQ(data.currRdTotalCoin.toString(), "45");
    EXPECT_EQ(data.allRdTotalCoin.toString(), "45");
    EXPECT_EQ(data.towerTotalCoin.toString(), "50");
    // Paid coins are in the store at once; a restart neither loses nor repeats them.
    GameData restarted;
    // A fresh object reading the same store sees the paid coins and no unpaid amount.
    restarted.load();
    EXPECT_EQ(restarted.currCoin.toString(), "1045");
    EXPECT_TRUE(restarted.offlineCoin == 0);
}

}  // namespace
