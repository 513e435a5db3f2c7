#pragma once

// Names of the saved values in the store. An indexed value keeps element n
// under indexedSaveKey(BASE, n), for example MAGIC_LV_KEY_[3].
constexpr const char* OP_FINISHED_KEY = "OP_FINISHED_KEY";
constexpr const char* TU_FINISHED_KEY = "TU_FINISHED_KEY";
constexpr const char* TU_INDEX_KEY = "TU_INDEX_KEY";
constexpr const char* LAST_SAVE_TIME_KEY = "LAST_SAVE_TIME_KEY";
constexpr const char* LAST_MOVIE_ADS_TIME_KEY = "LAST_MOVIE_ADS_TIME_KEY";
constexpr const char* CURR_TOWER_KEY = "CURR_TOWER_KEY";
constexpr const char* LAST_TOWER_KEY = "LAST_TOWER_KEY";
constexpr const char* CURR_TOP_FLOOR_KEY = "CURR_TOP_FLOOR_KEY";
constexpr const char* TOP_TOWER_KEY = "TOP_TOWER_KEY";
constexpr const char* TREASURE_FLOOR_KEY = "TREASURE_FLOOR_KEY";
constexpr const char* CURR_COIN_KEY = "CURR_COIN_KEY";
constexpr const char* ALL_RD_TOTAL_COIN_KEY = "ALL_RD_TOTAL_COIN_KEY";
constexpr const char* CURR_RD_TOTAL_COIN_KEY = "CURR_RD_TOTAL_COIN_KEY";
constexpr const char* TOWER_TOTAL_COIN_KEY = "TOWER_TOTAL_COIN_KEY";
constexpr const char* ALL_RD_TOP_TOWER_KEY = "ALL_RD_TOP_TOWER_KEY";
constexpr const char* ALL_RD_TOP_TOWER_FLOOR_KEY = "ALL_RD_TOP_TOWER_FLOOR_KEY";
constexpr const char* TOTAL_CLEAR_TOWER_KEY = "TOTAL_CLEAR_TOWER_KEY";
constexpr const char* TOTAL_SUMMON_HERO_KEY = "TOTAL_SUMMON_HERO_KEY";
constexpr const char* ALL_RD_TOTAL_PLAY_TIME_KEY = "ALL_RD_TOTAL_PLAY_TIME_KEY";
constexpr const char* CURR_RD_TOTAL_PLAY_TIME_KEY = "CURR_RD_TOTAL_PLAY_TIME_KEY";
constexpr const char* TOWER_TOTAL_PLAY_TIME_KEY = "TOWER_TOTAL_PLAY_TIME_KEY";
constexpr const char* SOLDIER_LV_KEY = "SOLDIER_LV_KEY";
constexpr const char* MAGIC_LV_KEY = "MAGIC_LV_KEY";
constexpr const char* SUMMON_LV_KEY = "SUMMON_LV_KEY";
constexpr const char* SUMMON_COOLDOWN_KEY = "SUMMON_COOLDOWN_KEY";
constexpr const char* SUMMON_ACTIVE_KEY = "SUMMON_ACTIVE_KEY";
constexpr const char* ITEM_LV_KEY = "ITEM_LV_KEY";
constexpr const char* HERO_LV_KEY = "HERO_LV_KEY";
constexpr const char* MOVIE_ADS_HERO_LV_KEY = "MOVIE_ADS_HERO_LV_KEY";
// Offline coins earned but not yet taken by the player: kept so that quitting
// with the dialog open, or a second absence, never loses them.
constexpr const char* OFFLINE_COIN_KEY = "OFFLINE_COIN_KEY";
