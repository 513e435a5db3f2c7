#include "game/state/GameData.h"

#include "engine/base/Saturating.h"
#include "game/state/SaveKeys.h"
#include "game/state/StatChains.h"
#include "game/support/DataManager.h"

#include "engine/base/WallClock.h"
#include "platform/ads/AdvertisementManager.h"
#include "platform/gamecenter/GameCenterManager.h"
#include "platform/online/ApplicationLogin.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <string>

namespace {

constexpr int64_t offlineMinimumSeconds = 900;
constexpr int64_t offlineLongestSeconds = 21600;
constexpr float offlineLongestMinutes = 360.0f;
constexpr int offlineFloorsPerTower = 5;  // floors of a cleared tower that do not count
constexpr float offlineRateGrowth = 1.08f;

// A saved time is whole seconds after the epoch in plain digits; anything else
// (garbage, 0, a sign, out of range) cannot be read and counts as now, so it
// pays nothing.
int64_t loadTime(const char* key, int64_t now)
{
    const std::string text = DataManager::loadData(key, "");
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos)
        return now;
    errno = 0;
    const int64_t seconds = std::strtoll(text.c_str(), nullptr, 10);
    return seconds > 0 && errno == 0 ? seconds : now;
}

// A count read as atoll reads it, but stopping at the 64-bit limits and never
// below zero.
int64_t loadCount(const char* key)
{
    return std::max<int64_t>(std::strtoll(DataManager::loadData(key, "0").c_str(), nullptr, 10), 0);
}

HugeNumber loadHuge(const char* key)
{
    return HugeNumber(DataManager::loadData(key, "0"));
}

int loadIndexed(const char* key, int index)
{
    return DataManager::loadData(indexedSaveKey(key, index), 0);
}

int clampInt(int value, int low, int high)
{
    return std::min(std::max(value, low), high);
}

}  // namespace

GameData::GameData() = default;

StatChains& GameData::chains()
{
    if (!_chains)
        _chains = std::make_unique<StatChains>();
    return *_chains;
}

GameData::~GameData()
{
    // The login request and the advertising manager are reference-counted: a
    // request still in flight keeps its own reference until it is answered.
    if (advertisementManager != nullptr)
        advertisementManager->release();
    if (applicationLogin != nullptr)
        applicationLogin->release();
    delete gameCenter;
    advertisementManager = nullptr;
    applicationLogin = nullptr;
    gameCenter = nullptr;
}

void GameData::load()
{
    opFinished = DataManager::loadData(OP_FINISHED_KEY, false);
    tuFinished = DataManager::loadData(TU_FINISHED_KEY, false);
    tuIndex = DataManager::loadData(TU_INDEX_KEY, -1);

    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    lastSaveTime = loadTime(LAST_SAVE_TIME_KEY, now);
    lastMovieAdsTime = loadTime(LAST_MOVIE_ADS_TIME_KEY, now);
    if (lastMovieAdsTime == now)
        saveMovieAdsTime(now);

    currTower = DataManager::loadData(CURR_TOWER_KEY, 0);
    lastTower = DataManager::loadData(LAST_TOWER_KEY, 0);
    currTopFloor = DataManager::loadData(CURR_TOP_FLOOR_KEY, 1);
    topTower = DataManager::loadData(TOP_TOWER_KEY, 0);
    treasureFloor = DataManager::loadData(TREASURE_FLOOR_KEY, 0);

    currCoin = loadHuge(CURR_COIN_KEY);
    allRdTotalCoin = loadHuge(ALL_RD_TOTAL_COIN_KEY);
    currRdTotalCoin = loadHuge(CURR_RD_TOTAL_COIN_KEY);
    towerTotalCoin = loadHuge(TOWER_TOTAL_COIN_KEY);

    allRdTopTower = DataManager::loadData(ALL_RD_TOP_TOWER_KEY, 0);
    allRdTopTowerFloor = DataManager::loadData(ALL_RD_TOP_TOWER_FLOOR_KEY, 1);
    totalClearTower = DataManager::loadData(TOTAL_CLEAR_TOWER_KEY, 0);

    totalSummonHero = loadCount(TOTAL_SUMMON_HERO_KEY);
    allRdTotalPlayTime = loadCount(ALL_RD_TOTAL_PLAY_TIME_KEY);
    currRdTotalPlayTime = loadCount(CURR_RD_TOTAL_PLAY_TIME_KEY);
    towerTotalPlayTime = loadCount(TOWER_TOTAL_PLAY_TIME_KEY);

    for (int j = 0; j < jobCount; ++j)
        soldierLv[j] = loadIndexed(SOLDIER_LV_KEY, j);
    for (int i = 0; i < magicCount; ++i)
        magicLv[i] = loadIndexed(MAGIC_LV_KEY, i);
    for (int s = 0; s < summonCount; ++s) {
        summonLv[s] = loadIndexed(SUMMON_LV_KEY, s);
        // Timers are saved as float text and read back whole (12.75 s comes back as 12 s).
        summonCooldown[s] = static_cast<float>(loadIndexed(SUMMON_COOLDOWN_KEY, s));
        summonActive[s] = static_cast<float>(loadIndexed(SUMMON_ACTIVE_KEY, s));
    }
    for (int i = 0; i < itemCount; ++i)
        itemLv[i] = loadIndexed(ITEM_LV_KEY, i);

    heroLv = DataManager::loadData(HERO_LV_KEY, 1);
    movieAdsHeroLv = DataManager::loadData(MOVIE_ADS_HERO_LV_KEY, 0);

    offlineCoin = loadHuge(OFFLINE_COIN_KEY);
    clampLoadedValues();
}

void GameData::clampLoadedValues()
{
    tuIndex = clampInt(tuIndex, -1, lastTutorialStep);
    currTower = clampInt(currTower, -1, towerCount - 1);
    // Between a clear and the next choice (tower -1) the top floor of the cleared
    // tower stays, and the offline earnings still count it.
    const int floors = towerFloors[currTower >= 0 ? currTower : towerCount - 1];
    currTopFloor = clampInt(currTopFloor, 1, floors);
    treasureFloor = clampInt(treasureFloor, 0, floors);
    // The hero stands at this tower's door on the map: a damaged record puts him
    // at the first tower rather than at a door picked by clamping.
    if (lastTower < 0 || lastTower >= towerCount)
        lastTower = 0;
    topTower = clampInt(topTower, 0, heroNameCount - 1);
    allRdTopTower = clampInt(allRdTopTower, 0, towerCount - 1);
    allRdTopTowerFloor = clampInt(allRdTopTowerFloor, 1, towerFloors[allRdTopTower]);
    totalClearTower = std::max(totalClearTower, 0);
    heroLv = clampInt(heroLv, 1, levelLimit);
    movieAdsHeroLv = clampInt(movieAdsHeroLv, 0, levelLimit);
    for (int& level : soldierLv)
        level = clampInt(level, 0, levelLimit);
    for (int& level : magicLv)
        level = clampInt(level, 0, levelLimit);
    // The save point must stay inside the tower.
    magicLv[Magic::SavePoint] = std::min(magicLv[Magic::SavePoint], (floors - 1) / 10);
    for (int& level : summonLv)
        level = clampInt(level, 0, levelLimit);
    for (int& level : itemLv)
        level = clampInt(level, 0, levelLimit);
    for (float& seconds : summonCooldown)
        seconds = std::max(seconds, 0.0f);
    for (float& seconds : summonActive)
        seconds = std::max(seconds, 0.0f);
}

int64_t GameData::latestWallTime()
{
    latestTimeSeen = std::max({latestTimeSeen, lastSaveTime, static_cast<int64_t>(cocos2d::WallClock::now())});
    return latestTimeSeen;
}

void GameData::save()
{
    DataManager::Transaction periodicSave;
    saveLastSaveTime();
    saveCoinTotals();
    DataManager::encryptAndSave(ALL_RD_TOTAL_PLAY_TIME_KEY, std::to_string(allRdTotalPlayTime));
    DataManager::encryptAndSave(CURR_RD_TOTAL_PLAY_TIME_KEY, std::to_string(currRdTotalPlayTime));
    saveTowerTotalPlayTime();
    DataManager::encryptAndSave(TOTAL_SUMMON_HERO_KEY, std::to_string(totalSummonHero));
    for (int s = 0; s < summonCount; ++s) {
        DataManager::saveData(indexedSaveKey(SUMMON_COOLDOWN_KEY, s), summonCooldown[s]);
        DataManager::saveData(indexedSaveKey(SUMMON_ACTIVE_KEY, s), summonActive[s]);
    }
}

void GameData::calcOfflineCoins()
{
    if (moviePlaying)
        return;
    // Only time after the latest wall time ever seen pays: a clock set forward,
    // collected and set back finds that time already paid.
    const int64_t paidUpTo = std::max(latestTimeSeen, lastSaveTime);
    const int64_t elapsed = saturatingSub(static_cast<int64_t>(cocos2d::WallClock::now()), paidUpTo);
    DataManager::Transaction offlineEarnings;
    saveLastSaveTime();
    if (elapsed < 0)
        return;

    for (int s = 0; s < summonCount; ++s) {
        summonCooldown[s] = std::max(summonCooldown[s] - static_cast<float>(elapsed), 0.0f);
        summonActive[s] = std::max(summonActive[s] - static_cast<float>(elapsed), 0.0f);
    }
    if (elapsed < offlineMinimumSeconds)
        return;

    int step = std::max(currTopFloor - 1, 1);
    for (int t = 0; t < currTower; ++t)
        step += towerFloors[t] - offlineFloorsPerTower;
    HugeNumber perMinute(static_cast<long>(coinTable[std::min(step, tableLevelCount) - 1]));
    for (int i = tableLevelCount + 1; i <= step; ++i)
        perMinute *= offlineRateGrowth;

    const float minutes = elapsed > offlineLongestSeconds ? offlineLongestMinutes : static_cast<float>(elapsed / 60);
    // Added to what is still unpaid, and kept until the player takes it.
    offlineCoin += perMinute * minutes;
    saveOfflineCoin();
}

void GameData::payOfflineCoin()
{
    DataManager::Transaction payout;
    currCoin += offlineCoin;
    currRdTotalCoin += offlineCoin;
    allRdTotalCoin += offlineCoin;
    towerTotalCoin += offlineCoin;
    saveCoinTotals();
    offlineCoin = HugeNumber();
    saveOfflineCoin();
}
