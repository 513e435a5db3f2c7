#include "game/ui/TowerReset.h"

#include "game/state/GameData.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"

void resetTowerProgress(GameData& data)
{
    DataManager::Transaction reset;
    data.towerReset = true;
    for (int magic = 0; magic < magicCount; ++magic) {
        data.magicLv[magic] = 0;
        DataManager::saveData(indexedSaveKey(MAGIC_LV_KEY, magic), 0);
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        data.summonLv[summon] = 0;
        DataManager::saveData(indexedSaveKey(SUMMON_LV_KEY, summon), 0);
    }
    for (int job = 0; job < jobCount; ++job) {
        data.soldierLv[job] = 0;
        DataManager::saveData(indexedSaveKey(SOLDIER_LV_KEY, job), 0);
    }
    data.heroLv = 1;
    DataManager::saveData(HERO_LV_KEY, 1);
    data.topTower = 0;
    DataManager::saveData(TOP_TOWER_KEY, 0);
    data.currTower = 0;
    DataManager::saveData(CURR_TOWER_KEY, 0);
    // The price is not charged: the coins simply go.
    data.currCoin = 0L;
    DataManager::encryptAndSave(CURR_COIN_KEY, data.currCoin.toString());
    data.currTopFloor = 1;
    DataManager::saveData(CURR_TOP_FLOOR_KEY, 1);
    data.recalculate();
}
