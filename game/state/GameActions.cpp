#include "game/state/GameData.h"

#include "engine/base/Saturating.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

namespace {

// Takes the price and raises the level, storing the level and then the coins
// as one action; the level stops at the limit that loading also keeps.
bool buyLevel(HugeNumber& coins, const HugeNumber& price, int& level, const std::string& levelKey)
{
    if (coins < price || level >= GameData::levelLimit)
        return false;
    DataManager::Transaction purchase;
    ++level;
    coins = coins - price;
    DataManager::saveData(levelKey, level);
    DataManager::encryptAndSave(CURR_COIN_KEY, coins.toString());
    return true;
}

} // namespace

bool GameData::buyHeroLevel()
{
    if (!buyLevel(currCoin, heroLvUpCost, heroLv, HERO_LV_KEY))
        return false;
    updateHeroStats();
    return true;
}

bool GameData::buySoldierLevel(int job)
{
    if (!buyLevel(currCoin, soldierCost[job], soldierLv[job], indexedSaveKey(SOLDIER_LV_KEY, job)))
        return false;
    updateSoldierStats(job);
    return true;
}

bool GameData::buyMagicLevel(int magic)
{
    if (!buyLevel(currCoin, magicPrice[magic], magicLv[magic], indexedSaveKey(MAGIC_LV_KEY, magic)))
        return false;
    updateMagicPrice(magic);
    // Magic 0 raises the hero cap, magic 1 the save point.
    if (magic == 0)
        updateHeroCap();
    if (magic == 1)
        updateSavePointFloor();
    return true;
}

bool GameData::buySummonLevel(int summon)
{
    if (!buyLevel(currCoin, summonPrice[summon], summonLv[summon], indexedSaveKey(SUMMON_LV_KEY, summon)))
        return false;
    updateSummonPrice(summon);
    return true;
}

void GameData::recordTowerClear()
{
    DataManager::Transaction towerClear;
    const int cleared = currTower;
    if (cleared == topTower) {
        topTower = cleared + 1;
        DataManager::saveData(TOP_TOWER_KEY, topTower);
    }
    recalculate();
    lastTower = cleared;
    DataManager::saveData(LAST_TOWER_KEY, lastTower);
    currTower = -1;
    DataManager::saveData(CURR_TOWER_KEY, -1);
    totalClearTower = saturatingAdd(totalClearTower, 1);
    DataManager::saveData(TOTAL_CLEAR_TOWER_KEY, totalClearTower);
}
