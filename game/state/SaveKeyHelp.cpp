#include "game/state/SaveKeyHelp.h"

#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"

const std::vector<SaveKeyHelp>& saveKeyHelp()
{
    static const std::vector<SaveKeyHelp> lines = {
        {OP_FINISHED_KEY, 0, "1 once the opening has been seen (1 skips it)"},
        {TU_FINISHED_KEY, 0, "1 once the tutorial is finished (1, with TU_INDEX_KEY 10, skips it)"},
        {TU_INDEX_KEY, 0, "the tutorial's current step, -1 before it starts"},
        {LAST_SAVE_TIME_KEY, 0, "seconds since the epoch of the last save, the start of the time away paid for"},
        {LAST_MOVIE_ADS_TIME_KEY, 0, "seconds since the epoch of the last movie offer (1 offers it a few seconds in)"},
        {CURR_TOWER_KEY, 0, "the tower being climbed, 0 to 4; -1 shows the tower map"},
        {LAST_TOWER_KEY, 0, "the tower cleared last"},
        {CURR_TOP_FLOOR_KEY, 0,
         "the highest floor reached in the current tower, from 1 (50 in the first: its boss, for a tower clear)"},
        {TOP_TOWER_KEY, 0,
         "towers unlocked, 0 to 5: also the towers cleared and the hero's name (above CURR_TOWER_KEY: a clear skips "
         "the story)"},
        {TREASURE_FLOOR_KEY, 0, "the floor holding the treasure box, 0 for none"},
        {CURR_COIN_KEY, 0, "coins held, in plain decimal"},
        {ALL_RD_TOTAL_COIN_KEY, 0, "coins earned in all runs"},
        {CURR_RD_TOTAL_COIN_KEY, 0, "coins earned in the current run"},
        {TOWER_TOTAL_COIN_KEY, 0, "coins earned in the current tower"},
        {ALL_RD_TOP_TOWER_KEY, 0, "the tower of the best record"},
        {ALL_RD_TOP_TOWER_FLOOR_KEY, 0, "the floor of the best record"},
        {TOTAL_CLEAR_TOWER_KEY, 0, "towers cleared in all"},
        {TOTAL_SUMMON_HERO_KEY, 0, "heroes summoned in all"},
        {ALL_RD_TOTAL_PLAY_TIME_KEY, 0, "seconds played in all runs"},
        {CURR_RD_TOTAL_PLAY_TIME_KEY, 0, "seconds played in the current run"},
        {TOWER_TOTAL_PLAY_TIME_KEY, 0, "seconds played in the current tower"},
        {SOLDIER_LV_KEY, jobCount, "the level of each companion job, 0 until it is recruited"},
        {MAGIC_LV_KEY, magicCount, "the level of each magic"},
        {SUMMON_LV_KEY, summonCount, "the level of each summon"},
        {SUMMON_COOLDOWN_KEY, summonCount, "seconds before each summon can be used again"},
        {SUMMON_ACTIVE_KEY, summonCount, "seconds left of each running summon"},
        {ITEM_LV_KEY, itemCount, "the level of each treasure item"},
        {HERO_LV_KEY, 0, "the hero's level, from 1"},
        {MOVIE_ADS_HERO_LV_KEY, 0, "hero levels won from rewarded videos"},
        {OFFLINE_COIN_KEY, 0, "coins earned away and not yet taken (shows the offline pay at launch)"},
    };
    return lines;
}
