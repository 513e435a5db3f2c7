/*
 * Checks how GameData loads and saves its state in a temporary store, with the wall clock fixed at
 * launchTime. The fixture reads the store's database file directly to see exactly which keys each
 * action writes, and in what order. Parameterized writer cases change one value, save it with its
 * own save method, and check that a fresh GameData loads it back. Further tests cover first-launch
 * defaults, clamping of damaged values, tampered coin text, and the references a GameData gives up
 * when destroyed.
 */
#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include "platform/ads/AdvertisementManager.h"
#include "platform/gamecenter/GameCenterManager.h"
#include "platform/online/ApplicationLogin.h"

#include "tests/support/FixedWallClock.h"
#include "tests/support/RowName.h"
#include "tests/support/TempStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The fixed clock reading. In the store it appears as the text "1700000000".
constexpr int64_t launchTime = 1700000000;

// Each test gets an empty store and a clock frozen at launchTime, so time-based fields are
// predictable.
class GameDataStoreTest : public ::testing::Test
{
protected:
    // Keys in the order of their last write: a replaced entry takes a new row id.
    std::vector<std::string> keysInWriteOrder() const
    {
        store.reopen();
        std::vector<std::string> keys;
        sqlite3* db = nullptr;
        // Opens a separate read-only connection, so listing the keys cannot change the store.
        sqlite3_open_v2(store.file().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* query = nullptr;
        sqlite3_prepare_v2(db, "SELECT key FROM data ORDER BY rowid", -1, &query, nullptr);
        while (sqlite3_step(query) == SQLITE_ROW)
            keys.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(query, 0)));
        sqlite3_finalize(query);
        sqlite3_close(db);
        return keys;
    }

    TempStore store;
    FixedWallClock clock{launchTime};
};

// On a first launch, load writes only the movie-ads time.
TEST_F(GameDataStoreTest, FirstLaunchGivesTheDefaultsAndWritesTheOfferTime)
{
    GameData data;
    data.load();
    EXPECT_FALSE(data.opFinished);
    EXPECT_FALSE(data.tuFinished);
    EXPECT_EQ(data.tuIndex, -1);
    EXPECT_EQ(data.currTower, 0);
    EXPECT_EQ(data.currTopFloor, 1);
    EXPECT_EQ(data.heroLv, 1);
    EXPECT_EQ(data.allRdTopTowerFloor, 1);
    EXPECT_EQ(data.topTower, 0);
    EXPECT_EQ(data.treasureFloor, 0);
    EXPECT_TRUE(data.currCoin == 0);
    EXPECT_TRUE(data.offlineCoin == 0);
    // lastSaveTime reads as the current clock even though no save time was stored, as the key list
    // below shows.
    EXPECT_EQ(data.lastSaveTime, launchTime);
    EXPECT_EQ(data.lastMovieAdsTime, launchTime);
    EXPECT_FALSE(data.towerReady || data.towerCleared || data.towerReset || data.moviePlaying);
    EXPECT_EQ(keysInWriteOrder(), std::vector<std::string>{LAST_MOVIE_ADS_TIME_KEY});
    EXPECT_EQ(DataManager::loadData(LAST_MOVIE_ADS_TIME_KEY, "none"), "1700000000");
    // recalculate derives the hero's stats from level 1 in tower 0: 6 HP, a level-up cost of 3,
    // and a cap of 5 heroes.
    data.recalculate();
    EXPECT_EQ(data.heroHP.toString(), "6");
    EXPECT_EQ(data.heroLvUpCost.toString(), "3");
    EXPECT_EQ(data.heroCap, 5);
    EXPECT_EQ(data.savePointFloor, 1);
}

// The nine single keys come first, then a cooldown/active pair for each of the five summons, in
// summon index order.
TEST_F(GameDataStoreTest, SaveWritesNineteenKeysInOrder)
{
    GameData data;
    data.currCoin = HugeNumber(std::string("123456789012345678901234567890"));
    data.allRdTotalPlayTime = 9000000000LL;
    data.summonCooldown[Summon::TopFloorLift] = 12.75f;
    data.summonActive[Summon::AttackShield] = 1234567.0f;
    data.save();
    const std::vector<std::string> expected = {
        "LAST_SAVE_TIME_KEY",          "CURR_COIN_KEY",
        "ALL_RD_TOTAL_COIN_KEY",       "CURR_RD_TOTAL_COIN_KEY",
        "TOWER_TOTAL_COIN_KEY",        "ALL_RD_TOTAL_PLAY_TIME_KEY",
        "CURR_RD_TOTAL_PLAY_TIME_KEY", "TOWER_TOTAL_PLAY_TIME_KEY",
        "TOTAL_SUMMON_HERO_KEY",       "SUMMON_COOLDOWN_KEY_[0]",
        "SUMMON_ACTIVE_KEY_[0]",       "SUMMON_COOLDOWN_KEY_[1]",
        "SUMMON_ACTIVE_KEY_[1]",       "SUMMON_COOLDOWN_KEY_[2]",
        "SUMMON_ACTIVE_KEY_[2]",       "SUMMON_COOLDOWN_KEY_[3]",
        "SUMMON_ACTIVE_KEY_[3]",       "SUMMON_COOLDOWN_KEY_[4]",
        "SUMMON_ACTIVE_KEY_[4]",
    };
    EXPECT_EQ(keysInWriteOrder(), expected);
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY), "1700000000");
    // save stores the clock's time but does not update lastSaveTime. This object was never loaded,
    // so the field is still 0.
    EXPECT_EQ(data.lastSaveTime, 0);  // the field keeps what the last load read

    GameData reloaded;
    reloaded.load();
    EXPECT_EQ(reloaded.currCoin.toString(), "123456789012345678901234567890");
    EXPECT_EQ(reloaded.allRdTotalPlayTime, 9000000000LL);
    // The cooldown comes back as 12: the fraction of 12.75 is lost on the way back.
    EXPECT_FLOAT_EQ(reloaded.summonCooldown[Summon::TopFloorLift], 12.0f);
    // Parsing "1.23457e+06" stops at the decimal point, leaving only the leading digit 1.
    EXPECT_FLOAT_EQ(reloaded.summonActive[Summon::AttackShield], 1.0f);  // 1.23457e+06 read whole
}

// The indexed keys 12, 23 and 8 load into Magic::TowerReset, Item::CompanionDiscount and soldier
// 8, as the expectations show.
TEST_F(GameDataStoreTest, SavedFieldsReadBack)
{
    DataManager::saveData(OP_FINISHED_KEY, true);
    DataManager::saveData(TU_INDEX_KEY, 3);
    DataManager::saveData(CURR_TOWER_KEY, 2);
    DataManager::saveData(CURR_TOP_FLOOR_KEY, 77);
    DataManager::saveData(indexedSaveKey(MAGIC_LV_KEY, 12), 4);
    DataManager::saveData(indexedSaveKey(ITEM_LV_KEY, 23), 6);
    DataManager::saveData(indexedSaveKey(SOLDIER_LV_KEY, 8), 250);
    DataManager::saveData(HERO_LV_KEY, 371);
    DataManager::encryptAndSave(TOTAL_SUMMON_HERO_KEY, "123456789012");
    DataManager::encryptAndSave(LAST_MOVIE_ADS_TIME_KEY, "1600000000");
    GameData data;
    data.load();
    EXPECT_TRUE(data.opFinished);
    EXPECT_EQ(data.tuIndex, 3);
    EXPECT_EQ(data.currTower, 2);
    EXPECT_EQ(data.currTopFloor, 77);
    EXPECT_EQ(data.magicLv[Magic::TowerReset], 4);
    EXPECT_EQ(data.itemLv[Item::CompanionDiscount], 6);
    EXPECT_EQ(data.soldierLv[8], 250);
    EXPECT_EQ(data.heroLv, 371);
    EXPECT_EQ(data.totalSummonHero, 123456789012LL);
    EXPECT_EQ(data.lastMovieAdsTime, 1600000000);
    // Unlike a first launch, a load with a stored movie-ads time leaves that key as it was.
    EXPECT_EQ(DataManager::loadAndDecrypt(LAST_MOVIE_ADS_TIME_KEY), "1600000000");  // not rewritten
}

// Each value stored from several places has one writer: what it stores is what
// the next launch reads back, with a value no default could give.
struct WriterCase {
    const char* name;
    // Sets one value and calls the single save method for it.
    std::function<void(GameData&)> changeAndSave;
    // Checked on a freshly loaded GameData, so it can only pass if the store holds the value.
    std::function<bool(const GameData&)> readBack;
};

class OneWriterPerValue : public GameDataStoreTest, public ::testing::WithParamInterface<WriterCase>
{};

TEST_P(OneWriterPerValue, StoresWhatTheNextLaunchReads)
{
    {
        // The scope ends this GameData before the next one loads, so the next one sees only what
        // was written to the store.
        GameData data;
        data.load();
        GetParam().changeAndSave(data);
    }
    GameData next;
    next.load();
    EXPECT_TRUE(GetParam().readBack(next));
}

// The four coin totals below are 1, 4, 3 and 2 times this value, so if saveCoinTotals swapped any
// two of them the read-back would fail.
const HugeNumber writtenCoins(std::string("123456789012345678"));

INSTANTIATE_TEST_SUITE_P(
    Writers, OneWriterPerValue,
    ::testing::Values(WriterCase{"currTower",
                                 [](GameData& d) {
                                     d.currTower = 3;
                                     d.saveCurrTower();
                                 },
                                 [](const GameData& d) { return d.currTower == 3; }},
                      WriterCase{"topTower",
                                 [](GameData& d) {
                                     d.topTower = 4;
                                     d.saveTopTower();
                                 },
                                 [](const GameData& d) { return d.topTower == 4; }},
                      WriterCase{"currTopFloor",
                                 [](GameData& d) {
                                     d.currTopFloor = 42;
                                     d.saveCurrTopFloor();
                                 },
                                 [](const GameData& d) { return d.currTopFloor == 42; }},
                      WriterCase{"allRdTopTowerFloor",
                                 [](GameData& d) {
                                     d.allRdTopTowerFloor = 43;
                                     d.saveAllRdTopTowerFloor();
                                 },
                                 [](const GameData& d) { return d.allRdTopTowerFloor == 43; }},
                      WriterCase{"treasureFloor",
                                 [](GameData& d) {
                                     d.treasureFloor = 25;
                                     d.saveTreasureFloor();
                                 },
                                 [](const GameData& d) { return d.treasureFloor == 25; }},
                      WriterCase{"heroLv",
                                 [](GameData& d) {
                                     d.heroLv = 371;
                                     d.saveHeroLv();
                                 },
                                 [](const GameData& d) { return d.heroLv == 371; }},
                      WriterCase{"soldierLv",
                                 [](GameData& d) {
                                     d.soldierLv[8] = 250;
                                     d.saveSoldierLv(8);
                                 },
                                 [](const GameData& d) { return d.soldierLv[8] == 250; }},
                      WriterCase{"magicLv",
                                 [](GameData& d) {
                                     d.magicLv[Magic::TowerReset] = 4;
                                     d.saveMagicLv(Magic::TowerReset);
                                 },
                                 [](const GameData& d) { return d.magicLv[Magic::TowerReset] == 4; }},
                      WriterCase{"summonLv",
                                 [](GameData& d) {
                                     d.summonLv[Summon::HeroSwarm] = 6;
                                     d.saveSummonLv(Summon::HeroSwarm);
                                 },
                                 [](const GameData& d) { return d.summonLv[Summon::HeroSwarm] == 6; }},
                      WriterCase{"coinTotals",
                                 [](GameData& d) {
                                     d.currCoin = writtenCoins;
                                     d.allRdTotalCoin = writtenCoins * 4.0f;
                                     d.currRdTotalCoin = writtenCoins * 3.0f;
                                     d.towerTotalCoin = writtenCoins * 2.0f;
                                     d.saveCoinTotals();
                                 },
                                 [](const GameData& d) {
                                     return d.currCoin == writtenCoins && d.allRdTotalCoin == writtenCoins * 4.0f &&
                                            d.currRdTotalCoin == writtenCoins * 3.0f &&
                                            d.towerTotalCoin == writtenCoins * 2.0f;
                                 }},
                      WriterCase{"towerTotalPlayTime",
                                 [](GameData& d) {
                                     d.towerTotalPlayTime = 9876543210LL;
                                     d.saveTowerTotalPlayTime();
                                 },
                                 [](const GameData& d) { return d.towerTotalPlayTime == 9876543210LL; }},
                      WriterCase{"offlineCoin",
                                 [](GameData& d) {
                                     d.offlineCoin = writtenCoins;
                                     d.saveOfflineCoin();
                                 },
                                 [](const GameData& d) { return d.offlineCoin == writtenCoins; }},
                      WriterCase{"lastSaveTime", [](GameData& d) { d.saveLastSaveTime(); },
                                 [](const GameData&) {
                                     // lastSaveTime is checked in the store itself, as the clock's
                                     // reading written as text.
                                     return DataManager::loadAndDecrypt(LAST_SAVE_TIME_KEY) ==
                                            std::to_string(launchTime);
                                 }}),
    zgtest::RowName());

struct ClampCase {
    const char* key;
    int stored;
    // A pointer to an int member, so a single loop can check different fields.
    int GameData::*field;
    int expected;
};

TEST_F(GameDataStoreTest, OutOfRangeValuesAreBroughtIntoRange)
{
    // The cases run in order on the same store. With the tower at 0, the floor cap is 50, so 5000
    // becomes 50 and a treasure floor of 51 becomes 50. Tower 9 becomes 4 and top tower 99 becomes
    // 5.
    const std::vector<ClampCase> cases = {
        {CURR_TOWER_KEY, 9, &GameData::currTower, 4},
        {CURR_TOWER_KEY, 0, &GameData::currTower, 0},   // the floor cases below are in tower 0
        {LAST_TOWER_KEY, 12, &GameData::lastTower, 0},  // a damaged door record is the first tower's
        {LAST_TOWER_KEY, -1, &GameData::lastTower, 0},
        {TOP_TOWER_KEY, 99, &GameData::topTower, 5},
        {TOP_TOWER_KEY, -1, &GameData::topTower, 0},
        {CURR_TOP_FLOOR_KEY, 0, &GameData::currTopFloor, 1},
        {CURR_TOP_FLOOR_KEY, 5000, &GameData::currTopFloor, 50},
        {TREASURE_FLOOR_KEY, 51, &GameData::treasureFloor, 50},
        {TREASURE_FLOOR_KEY, -3, &GameData::treasureFloor, 0},
        {TU_INDEX_KEY, 11, &GameData::tuIndex, 10},
        {TU_INDEX_KEY, -9, &GameData::tuIndex, -1},
        {HERO_LV_KEY, 0, &GameData::heroLv, 1},
        {HERO_LV_KEY, -40, &GameData::heroLv, 1},
        {HERO_LV_KEY, 2000000000, &GameData::heroLv, GameData::levelLimit},
        {ALL_RD_TOP_TOWER_KEY, 6, &GameData::allRdTopTower, 4},
        {ALL_RD_TOP_TOWER_FLOOR_KEY, 0, &GameData::allRdTopTowerFloor, 1},
        {MOVIE_ADS_HERO_LV_KEY, -2, &GameData::movieAdsHeroLv, 0},
        {CURR_TOWER_KEY, -7, &GameData::currTower, -1},  // last: it leaves the tower at -1
    };
    // Each case leaves its key at the value it expects, in range for the next cases.
    for (const auto& c : cases) {
        // Only this key changes between cases. Every other key keeps what earlier cases left
        // behind.
        DataManager::saveData(c.key, c.stored);
        GameData data;
        data.load();
        EXPECT_EQ(data.*c.field, c.expected) << c.key << " = " << c.stored;
        // Writing back the clamped value keeps later cases valid. For example, the tower left at 0
        // makes the floor cases use tower 0's limits.
        DataManager::saveData(c.key, c.expected);
    }
}

// Sets tower 1 at floor 60, then stores levels below zero, above the cap, and a negative cooldown.
TEST_F(GameDataStoreTest, OutOfRangeLevelsAreBroughtIntoRange)
{
    DataManager::saveData(CURR_TOWER_KEY, 1);
    DataManager::saveData(CURR_TOP_FLOOR_KEY, 60);
    DataManager::saveData(indexedSaveKey(SOLDIER_LV_KEY, 0), -5);
    DataManager::saveData(indexedSaveKey(MAGIC_LV_KEY, 1), 900);
    DataManager::saveData(indexedSaveKey(ITEM_LV_KEY, 23), -1);
    // The largest int comes back as GameData::levelLimit. A negative soldier level, item level or
    // cooldown comes back as 0.
    DataManager::saveData(indexedSaveKey(SUMMON_LV_KEY, 3), 2147483647);
    DataManager::saveData(indexedSaveKey(SUMMON_COOLDOWN_KEY, 0), -30.0f);
    GameData data;
    data.load();
    EXPECT_EQ(data.soldierLv[0], 0);
    EXPECT_EQ(data.magicLv[Magic::SavePoint], 7);  // the save point stays inside the 80 floors of tower 1
    EXPECT_EQ(data.itemLv[Item::CompanionDiscount], 0);
    EXPECT_EQ(data.summonLv[Summon::HeroSwarm], GameData::levelLimit);
    EXPECT_FLOAT_EQ(data.summonCooldown[Summon::CompanionRush], 0.0f);
    data.recalculate();
    // With save-point magic clamped to 7, recalculate puts the save point at floor 71 of tower 1.
    EXPECT_EQ(data.savePointFloor, 71);
}

// Tower -1 is the state after a clear. Floor 140 is kept there, while 171 comes back as 170.
TEST_F(GameDataStoreTest, AfterAClearTheTopFloorOfTheClearedTowerStays)
{
    DataManager::saveData(CURR_TOWER_KEY, -1);
    DataManager::saveData(CURR_TOP_FLOOR_KEY, 140);
    GameData data;
    data.load();
    EXPECT_EQ(data.currTower, -1);
    EXPECT_EQ(data.currTopFloor, 140);
    DataManager::saveData(CURR_TOP_FLOOR_KEY, 171);
    data.load();
    EXPECT_EQ(data.currTopFloor, 170);
}

// The coin text holds minus signs where only digits belong. Each limb must still load within 0 to
// 9999.
TEST_F(GameDataStoreTest, TamperedCoinTextNeverMakesANegativeLimb)
{
    DataManager::encryptAndSave(CURR_COIN_KEY, "-5-99999");
    GameData data;
    data.load();
    for (int i = 0; i < HugeNumber::limbCount; ++i) {
        EXPECT_GE(data.currCoin.limbAt(i), 0);
        EXPECT_LT(data.currCoin.limbAt(i), 10000);
    }
}

}  // namespace

namespace {

// new gives each object one reference and retain adds a second. When data is destroyed, the count
// must drop back to 1, so GameData gives up exactly one reference to each.
TEST(GameDataPlatformObjects, DestructionGivesUpTheGameStatesReferences)
{
    auto* manager = new AdvertisementManager();
    auto* login = new ApplicationLogin();
    manager->retain();  // held elsewhere too, as a request in flight would
    login->retain();
    {
        GameData data;
        data.advertisementManager = manager;
        data.applicationLogin = login;
        // Only data holds the game center object, so it is left for data's destruction to handle.
        data.gameCenter = new GameCenterManager();
    }
    EXPECT_EQ(manager->getReferenceCount(), 1u);
    EXPECT_EQ(login->getReferenceCount(), 1u);
    // These last releases drop the test's own references.
    manager->release();
    login->release();
}

}  // namespace
