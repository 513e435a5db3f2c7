/*
 * Sends the climb back to its start. Every level, the tower and the floor are reset and each is
 * saved while one DataManager::Transaction object is alive for the whole call. Magic, summon and
 * job levels become 0, the hero's level 1 and the floor 1. recalculate runs last, so the derived
 * values read the reset levels.
 */
#include "game/ui/TowerReset.h"

#include "game/state/GameData.h"
#include "game/support/DataManager.h"

void resetTowerProgress(GameData& data)
{
    DataManager::Transaction reset;
    data.towerReset = true;
    for (int magic = 0; magic < magicCount; ++magic) {
        data.magicLv[magic] = 0;
        data.saveMagicLv(magic);
    }
    for (int summon = 0; summon < summonCount; ++summon) {
        data.summonLv[summon] = 0;
        data.saveSummonLv(summon);
    }
    for (int job = 0; job < jobCount; ++job) {
        data.soldierLv[job] = 0;
        data.saveSoldierLv(job);
    }
    data.heroLv = 1;
    data.saveHeroLv();
    data.topTower = 0;
    data.saveTopTower();
    data.currTower = 0;
    data.saveCurrTower();
    // The price is not charged: the coins simply go.
    data.currCoin = 0L;
    data.saveCurrCoin();
    data.currTopFloor = 1;
    data.saveCurrTopFloor();
    data.recalculate();
}
