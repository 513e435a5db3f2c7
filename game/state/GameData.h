#pragma once

#include "game/state/GameTables.h"
#include "game/state/LevelIndex.h"
#include "game/support/HugeNumber.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class AdvertisementManager;
class ApplicationLogin;
class GameCenterManager;
class StatChains;
namespace cocos2d {
class LabelAtlas;
class Node;
class Sprite;
}  // namespace cocos2d

// The one game-state object: every saved value of the player's progress, the
// stats and prices derived from them, the coins earned while away, the run-time
// flags shared by the tower and the play scene, and the platform objects made
// at launch. Owned by the game application for the life of the process.
class GameData
{
public:
    // Stored levels above this are taken as this: no honest game gets near it,
    // and it keeps a damaged store from stalling the rebuild of the stats.
    static constexpr int levelLimit = 100000;
    // The last tutorial step.
    static constexpr int lastTutorialStep = 10;

    GameData();
    ~GameData();
    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    // Launch set-up: screen metrics, platform services, the three platform
    // objects, load, recalculate and, when due, the offline earnings.
    void init();
    // Shows the interstitial ad when the login reply asked for it and no
    // rewarded video is pending.
    void showInterstitialAd();

    // Reads every saved field (missing or unreadable values give their defaults,
    // out-of-range values are brought into range). Derived values are not rebuilt.
    void load();
    // Writes the save time, the coin totals, the play-time counters and the
    // summon timers. Everything else is saved where it changes.
    void save();
    // The rewarded-video offer's time base: set and stored at once.
    void saveMovieAdsTime(int64_t when);

    // The one writer of each value stored from more than one place: it stores
    // the field's value under its key, in the one format loading reads, inside
    // the caller's transaction. The callers are the places that change it.
    void saveLastSaveTime();  // the latest wall time seen
    void saveCurrTower();
    void saveTopTower();
    void saveCurrTopFloor();
    void saveAllRdTopTowerFloor();
    void saveTreasureFloor();
    void saveHeroLv();
    void saveSoldierLv(int job);
    void saveMagicLv(int magic);
    void saveSummonLv(int summon);
    void saveCurrCoin();
    void saveTowerTotalCoin();
    // The coins in hand, then the totals of every round, of this round and of this tower.
    void saveCoinTotals();
    void saveTowerTotalPlayTime();
    void saveOfflineCoin();

    // Every derived value: army stats, save-point floor, hero cap, prices.
    void recalculate();
    void updateArmyStats();
    void updateHeroStats();
    void updateSoldierStats(int job);
    HugeNumber calcHeroHP(int level);
    HugeNumber calcHeroAttack(int level);
    HugeNumber calcHeroLvUpCost(int level);
    float calcHeroSpeed(int level);
    HugeNumber calcSoldierHP(int job, int level);
    HugeNumber calcSoldierAttack(int job, int level);
    HugeNumber calcSoldierCost(int job, int level);
    float calcSoldierSpeed(int job, int level);
    float calcSoldierInterval(int job, int level);
    void updateSavePointFloor();
    void updateHeroCap();
    void updateMagicPrice(int magic);
    void updateSummonPrice(int summon);

    // Adds the coins earned since the latest wall time seen to offlineCoin
    // (kept in the store until paid) and runs the summon timers down by the
    // time away. Each stretch of wall-clock time pays at most once.
    void calcOfflineCoins();
    // Purchases: the price leaves the coins and the level rises in one
    // transaction. False, and nothing changed, when the coins do not reach the
    // price or the level is at levelLimit.
    bool buyHeroLevel();
    bool buySoldierLevel(int job);
    bool buyMagicLevel(int magic);
    bool buySummonLevel(int summon);

    // The clear of the current tower, stored as one action: the next tower
    // unlocks when this was the highest, the cleared tower becomes the last
    // one, no tower is chosen (-1) and one more tower counts as cleared.
    void recordTowerClear();

    // Pays offlineCoin into the coins held and the three coin totals, stores
    // them, and clears the unpaid amount.
    void payOfflineCoin();

    // Shows the top `parts` limbs of value as digit groups, each followed by
    // its unit picture (prefix + "_NN.png"). Left to right from digits[0]
    // with the anchor placed after the last shown element; right to left the
    // row ends at the anchor. Digit group 0 always shows (zero reads 0).
    /** Starts loading every unit picture a number display with the prefix can show. */
    static void prepareNumberDisplay(const std::string& prefix);
    static void setNumberDisplay(cocos2d::LabelAtlas* digits[], cocos2d::Sprite* units[], const std::string& prefix,
                                 int parts, const HugeNumber& value, bool leftToRight, cocos2d::Node* anchor);

    ApplicationLogin* applicationLogin = nullptr;
    AdvertisementManager* advertisementManager = nullptr;
    GameCenterManager* gameCenter = nullptr;
    bool opFinished = false;
    bool tuFinished = false;
    int tuIndex = 0;
    bool towerReady = false;
    bool towerCleared = false;
    bool towerReset = false;
    int currTower = 0;
    int lastTower = 0;
    int currTopFloor = 0;
    int savePointFloor = 0;
    int treasureFloor = 0;
    int topTower = 0;
    int heroCap = 0;
    int magicLv[magicCount] = {};
    HugeNumber magicPrice[magicCount];
    int summonLv[summonCount] = {};
    HugeNumber summonPrice[summonCount];
    float summonCooldown[summonCount] = {};
    float summonActive[summonCount] = {};
    int itemLv[itemCount] = {};
    int movieAdsHeroLv = 0;
    HugeNumber currCoin;
    HugeNumber currRdTotalCoin;
    int64_t currRdTotalPlayTime = 0;
    HugeNumber allRdTotalCoin;
    int64_t allRdTotalPlayTime = 0;
    HugeNumber towerTotalCoin;
    int64_t towerTotalPlayTime = 0;
    int allRdTopTower = 0;
    int allRdTopTowerFloor = 0;
    int totalClearTower = 0;
    int64_t totalSummonHero = 0;
    int heroLv = 0;
    HugeNumber heroHP;
    HugeNumber heroAttack;
    HugeNumber heroLvUpCost;
    float heroSpeed = 0.0f;
    int soldierLv[jobCount] = {};
    HugeNumber soldierHP[jobCount];
    HugeNumber soldierAttack[jobCount];
    HugeNumber soldierCost[jobCount];
    float soldierSpeed[jobCount] = {};
    float soldierInterval[jobCount] = {};
    int64_t lastSaveTime = 0;
    HugeNumber offlineCoin;
    int64_t lastMovieAdsTime = 0;
    bool moviePlaying = false;

private:
    // The latest of the wall clock now, every time seen before and the saved
    // time: the time the store is saved at, which never goes back.
    int64_t latestWallTime();
    int64_t latestTimeSeen = 0;

    // Brings every loaded value that indexes a table or drives a loop into range.
    void clampLoadedValues();

    // One purchase of a level: the price taken, the level raised, both saved together.
    bool buyLevel(const HugeNumber& price, int& level, const std::function<void()>& saveLevel);

    // The growth chains of every stat and price, kept between recalculations.
    // Made on first use: the one GameData is built before main, when the
    // tables the chains start from may not be initialised yet.
    StatChains& chains();
    std::unique_ptr<StatChains> _chains;
};
