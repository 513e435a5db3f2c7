#include "game/state/GameData.h"

#include "engine/base/Saturating.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

// Takes the price and raises the level, storing the level and then the coins
// as one action; the level stops at the limit that loading also keeps.
bool GameData::buyLevel(const HugeNumber& price, int& level, const std::function<void()>& saveLevel)
{
    if (currCoin < price || level >= levelLimit)
        return false;
    DataManager::Transaction purchase;
    ++level;
    currCoin = currCoin - price;
    saveLevel();
    saveCurrCoin();
    return true;
}

bool GameData::buyHeroLevel()
{
    if (!buyLevel(heroLvUpCost, heroLv, [this] { saveHeroLv(); }))
        return false;
    updateHeroStats();
    return true;
}

bool GameData::buySoldierLevel(int job)
{
    if (!buyLevel(soldierCost[job], soldierLv[job], [this, job] { saveSoldierLv(job); }))
        return false;
    updateSoldierStats(job);
    return true;
}

bool GameData::buyMagicLevel(int magic)
{
    if (!buyLevel(magicPrice[magic], magicLv[magic], [this, magic] { saveMagicLv(magic); }))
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
    if (!buyLevel(summonPrice[summon], summonLv[summon], [this, summon] { saveSummonLv(summon); }))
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
        saveTopTower();
    }
    recalculate();
    lastTower = cleared;
    DataManager::saveData(LAST_TOWER_KEY, lastTower);
    currTower = -1;
    saveCurrTower();
    totalClearTower = saturatingAdd(totalClearTower, 1);
    DataManager::saveData(TOTAL_CLEAR_TOWER_KEY, totalClearTower);
}
