/*
 * Describes every saved key for a tool that looks at or edits the store: one table line per key or
 * indexed key family, giving its element count, its kind and what it holds. saveKeyLine maps a
 * stored name back to its line, kindHolds tests a text against that line's kind, and kindWords
 * names the form the kind accepts, so a value can be looked up, checked and a refusal explained.
 */
#include "game/state/SaveKeyHelp.h"

#include "game/state/GameTables.h"
#include "game/state/SaveKeys.h"
#include "game/support/DataManager.h"
#include "game/support/HugeNumber.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace {

bool isDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Plain digits, perhaps after a minus sign, within the bounds.
bool isWholeWithin(const std::string& text, long long lowest, long long highest)
{
    // An empty text or a lone minus leaves no digits and fails, as do a plus sign and spaces;
    // errno is cleared first so an ERANGE seen after strtoll comes from this call.
    if (!isDigits(text[0] == '-' ? text.substr(1) : text))
        return false;
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    return errno == 0 && value >= lowest && value <= highest;
}

// What the stream writes for a float of 0 or more: 12.5, 1.23457e+06.
bool isStreamSeconds(const std::string& text)
{
    std::istringstream in(text);
    float seconds = 0;
    // The first character must be a digit, ruling out signs, a leading point and empty text, and
    // peek at EOF means nothing follows the number: 1e3 passes, 12.5s fails.
    return isDigits(text.substr(0, 1)) && in >> seconds && in.peek() == EOF && seconds >= 0;
}

// Digits a huge number holds: four a limb.
constexpr std::size_t kHugeDigits = 4 * HugeNumber::limbCount;

// Leading zeros aside, no more digits than a huge number holds.
bool isHugeDigits(const std::string& text)
{
    // For all zeros find_first_not_of gives npos and min turns it into the size, so 0000 counts no
    // digits and passes, while 000123 counts three.
    const std::size_t first = std::min(text.find_first_not_of('0'), text.size());
    return isDigits(text) && text.size() - first <= kHugeDigits;
}

}  // namespace

const std::vector<SaveKeyHelp>& saveKeyHelp()
{
    // Built on the first call. A count of 0 marks a single key; otherwise count is the number of
    // elements, the matching array length from GameTables.h.
    static const std::vector<SaveKeyHelp> lines = {
        {OP_FINISHED_KEY, 0, SavedKind::Flag, "1 once the opening has been seen (1 skips it)"},
        {TU_FINISHED_KEY, 0, SavedKind::Flag, "1 once the tutorial is finished (1, with TU_INDEX_KEY 10, skips it)"},
        {TU_INDEX_KEY, 0, SavedKind::Whole, "the tutorial's current step, -1 before it starts"},
        {LAST_SAVE_TIME_KEY, 0, SavedKind::Time,
         "seconds since the epoch of the last save, the start of the time away paid for"},
        {LAST_MOVIE_ADS_TIME_KEY, 0, SavedKind::Time,
         "seconds since the epoch of the last movie offer (1 offers it a few seconds in)"},
        {CURR_TOWER_KEY, 0, SavedKind::Whole, "the tower being climbed, 0 to 4; -1 shows the tower map"},
        {LAST_TOWER_KEY, 0, SavedKind::Whole, "the tower cleared last"},
        {CURR_TOP_FLOOR_KEY, 0, SavedKind::Whole,
         "the highest floor reached in the current tower, from 1 (50 in the first: its boss, for a tower clear)"},
        {TOP_TOWER_KEY, 0, SavedKind::Whole,
         "towers unlocked, 0 to 5: also the towers cleared and the hero's name (above CURR_TOWER_KEY: a clear skips "
         "the story)"},
        {TREASURE_FLOOR_KEY, 0, SavedKind::Whole, "the floor holding the treasure box, 0 for none"},
        {CURR_COIN_KEY, 0, SavedKind::Huge, "coins held, in plain decimal"},
        {ALL_RD_TOTAL_COIN_KEY, 0, SavedKind::Huge, "coins earned in all runs"},
        {CURR_RD_TOTAL_COIN_KEY, 0, SavedKind::Huge, "coins earned in the current run"},
        {TOWER_TOTAL_COIN_KEY, 0, SavedKind::Huge, "coins earned in the current tower"},
        {ALL_RD_TOP_TOWER_KEY, 0, SavedKind::Whole, "the tower of the best record"},
        {ALL_RD_TOP_TOWER_FLOOR_KEY, 0, SavedKind::Whole, "the floor of the best record"},
        {TOTAL_CLEAR_TOWER_KEY, 0, SavedKind::Whole, "towers cleared in all"},
        {TOTAL_SUMMON_HERO_KEY, 0, SavedKind::Count, "heroes summoned in all"},
        {ALL_RD_TOTAL_PLAY_TIME_KEY, 0, SavedKind::Count, "seconds played in all runs"},
        {CURR_RD_TOTAL_PLAY_TIME_KEY, 0, SavedKind::Count, "seconds played in the current run"},
        {TOWER_TOTAL_PLAY_TIME_KEY, 0, SavedKind::Count, "seconds played in the current tower"},
        {SOLDIER_LV_KEY, jobCount, SavedKind::Whole, "the level of each companion job, 0 until it is recruited"},
        {MAGIC_LV_KEY, magicCount, SavedKind::Whole, "the level of each magic"},
        {SUMMON_LV_KEY, summonCount, SavedKind::Whole, "the level of each summon"},
        {SUMMON_COOLDOWN_KEY, summonCount, SavedKind::Seconds, "seconds before each summon can be used again"},
        {SUMMON_ACTIVE_KEY, summonCount, SavedKind::Seconds, "seconds left of each running summon"},
        {ITEM_LV_KEY, itemCount, SavedKind::Whole, "the level of each treasure item"},
        {HERO_LV_KEY, 0, SavedKind::Whole, "the hero's level, from 1"},
        {MOVIE_ADS_HERO_LV_KEY, 0, SavedKind::Whole, "hero levels won from rewarded videos"},
        {OFFLINE_COIN_KEY, 0, SavedKind::Huge, "coins earned away and not yet taken (shows the offline pay at launch)"},
    };
    return lines;
}

const SaveKeyHelp* saveKeyLine(const std::string& storeKey)
{
    // An indexed line's elements are stored under the names the game writes for them.
    for (const SaveKeyHelp& line : saveKeyHelp()) {
        // The first matching line wins; indexed lines build each element's name again on every
        // call, so a lookup may pass over every element.
        if (line.count == 0 && storeKey == line.key)
            return &line;
        for (int i = 0; i < line.count; ++i)
            if (indexedSaveKey(line.key, i) == storeKey)
                return &line;
    }
    return nullptr;
}

bool kindHolds(SavedKind kind, const std::string& text)
{
    switch (kind) {
    case SavedKind::Flag: return text == "1" || text == "0";
    // Whole allows a minus sign, as TU_INDEX_KEY's -1 needs, within int range.
    case SavedKind::Whole: return isWholeWithin(text, INT_MIN, INT_MAX);
    case SavedKind::Seconds: return isStreamSeconds(text);
    // isDigits rules out a sign first, so Time needs plain digits from 1 up and Count from 0 up;
    // strtoll's ERANGE rejects anything beyond LLONG_MAX.
    case SavedKind::Time: return isDigits(text) && isWholeWithin(text, 1, LLONG_MAX);
    case SavedKind::Count: return isDigits(text) && isWholeWithin(text, 0, LLONG_MAX);
    case SavedKind::Huge: return isHugeDigits(text);
    }
    return false;
}

std::string kindWords(SavedKind kind)
{
    switch (kind) {
    case SavedKind::Flag: return "1 or 0";
    case SavedKind::Whole: return "a whole number";
    case SavedKind::Seconds: return "a number of seconds, 0 or more, such as 12.5";
    case SavedKind::Time: return "seconds since the epoch in plain digits, above 0";
    case SavedKind::Count: return "a count in plain digits";
    case SavedKind::Huge: return "plain decimal digits, at most " + std::to_string(kHugeDigits) + " of them";
    }
    return "";
}
