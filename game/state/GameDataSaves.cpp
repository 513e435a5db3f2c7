// The game state's writers of saved values: one function per value that more
// than one place stores, so the key is written in one place and one format.
#include "game/state/GameData.h"

#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

#include <string>

namespace {

// A time or a count is saved as plain decimal digits (what "%ld" gives where long
// has 64 bits, without its cut to 32 bits elsewhere).
std::string decimalText(int64_t value)
{
    return std::to_string(value);
}

void saveHuge(const char* key, const HugeNumber& value)
{
    DataManager::encryptAndSave(key, value.toString());
}

}  // namespace

void GameData::saveMovieAdsTime(int64_t when)
{
    lastMovieAdsTime = when;
    DataManager::encryptAndSave(LAST_MOVIE_ADS_TIME_KEY, decimalText(when));
}

void GameData::saveLastSaveTime()
{
    DataManager::encryptAndSave(LAST_SAVE_TIME_KEY, decimalText(latestWallTime()));
}

void GameData::saveCurrTower()
{
    DataManager::saveData(CURR_TOWER_KEY, currTower);
}

void GameData::saveTopTower()
{
    DataManager::saveData(TOP_TOWER_KEY, topTower);
}

void GameData::saveCurrTopFloor()
{
    DataManager::saveData(CURR_TOP_FLOOR_KEY, currTopFloor);
}

void GameData::saveAllRdTopTowerFloor()
{
    DataManager::saveData(ALL_RD_TOP_TOWER_FLOOR_KEY, allRdTopTowerFloor);
}

void GameData::saveTreasureFloor()
{
    DataManager::saveData(TREASURE_FLOOR_KEY, treasureFloor);
}

void GameData::saveHeroLv()
{
    DataManager::saveData(HERO_LV_KEY, heroLv);
}

void GameData::saveSoldierLv(int job)
{
    DataManager::saveData(indexedSaveKey(SOLDIER_LV_KEY, job), soldierLv[job]);
}

void GameData::saveMagicLv(int magic)
{
    DataManager::saveData(indexedSaveKey(MAGIC_LV_KEY, magic), magicLv[magic]);
}

void GameData::saveSummonLv(int summon)
{
    DataManager::saveData(indexedSaveKey(SUMMON_LV_KEY, summon), summonLv[summon]);
}

void GameData::saveCurrCoin()
{
    saveHuge(CURR_COIN_KEY, currCoin);
}

void GameData::saveTowerTotalCoin()
{
    saveHuge(TOWER_TOTAL_COIN_KEY, towerTotalCoin);
}

void GameData::saveCoinTotals()
{
    saveCurrCoin();
    saveHuge(ALL_RD_TOTAL_COIN_KEY, allRdTotalCoin);
    saveHuge(CURR_RD_TOTAL_COIN_KEY, currRdTotalCoin);
    saveTowerTotalCoin();
}

void GameData::saveTowerTotalPlayTime()
{
    DataManager::encryptAndSave(TOWER_TOTAL_PLAY_TIME_KEY, decimalText(towerTotalPlayTime));
}

void GameData::saveOfflineCoin()
{
    saveHuge(OFFLINE_COIN_KEY, offlineCoin);
}
