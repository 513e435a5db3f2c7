/*
 * Keeps the rating prompt's counters in a JSON file and decides from them whether to ask.
 * readRatingCounters loads them, countedUse adds a use, ratingPromptDue applies the settings'
 * thresholds to them, and writeRatingCounters stores the six fields under the same keys that
 * readCounters reads back.
 */
#include "platform/desktop/RatingCounters.h"

#include "platform/desktop/JsonFile.h"

#include "engine/base/Saturating.h"

#include <limits>

using nlohmann::json;

namespace {

// Seconds in a day, so that day settings compare with the seconds between two times: 3 days are
// 259200 seconds.
const int64_t kDay = 86400;

bool readCounters(const json& document, RatingCounters& counters)
{
    // The lowest value each field accepts: the two times may be any int64, negative included,
    // while the counts start at 0.
    const int64_t earliest = std::numeric_limits<int64_t>::min();
    // A float such as 1e300 would not even convert: a number out of a field's range is damage.
    if (!readJsonInteger(document, "firstUse", earliest, counters.firstUse) ||
        !readJsonInteger(document, "uses", 0, counters.uses) ||
        !readJsonInteger(document, "events", 0, counters.events) ||
        !readJsonInteger(document, "remindedAt", earliest, counters.remindedAt))
        return false;
    // A missing flag reads as false; one of another JSON type throws, which readRatingCounters
    // treats as damage.
    counters.declined = document.value("declined", false);
    counters.rated = document.value("rated", false);
    return true;
}

}  // namespace

bool ratingPromptDue(const RatingCounters& counters, const RatingPromptSettings& settings, int64_t now)
{
    // Debug asks at every chance, before rated or declined are even looked at.
    if (settings.debug)
        return true;
    // A firstUse of 0 means no use was counted yet, so there is no start to count the days from.
    if (counters.rated || counters.declined || counters.firstUse == 0)
        return false;
    // Any times at all, a clock at the end of its range included, compare without wrapping.
    if (saturatingSub(now, counters.firstUse) < settings.daysUntilPrompt * kDay)
        return false;
    if (counters.uses < settings.usesUntilPrompt)
        return false;
    if (settings.eventsUntilPrompt >= 0 && counters.events < settings.eventsUntilPrompt)
        return false;
    // After "later" the player is asked again only once daysBeforeReminding days have passed from
    // that choice: reminded at 1000000 with 2 days, due from 1172800.
    return counters.remindedAt == 0 || saturatingSub(now, counters.remindedAt) >= settings.daysBeforeReminding * kDay;
}

RatingCounters countedUse(RatingCounters counters, int64_t now)
{
    // Only the first counted use sets the start time; later uses leave it.
    if (counters.firstUse == 0)
        counters.firstUse = now;
    counters.uses = saturatingAdd(counters.uses, 1);
    return counters;
}

RatingCounters readRatingCounters(const std::string& path)
{
    RatingCounters counters;
    const json document = readJsonFile(path, "rating");
    // Anything that is not a JSON object gives fresh counters without the file being set aside.
    if (!document.is_object())
        return counters;
    try {
        if (readCounters(document, counters))
            return counters;
    } catch (const json::exception&) {}
    // A field out of range or of the wrong type ends here; fresh counters are returned rather than
    // `counters`, which may already be partly filled from the damaged file.
    setDamagedFileAside(path, "rating", "a counter in it is damaged");
    return RatingCounters{};
}

void writeRatingCounters(const std::string& path, const RatingCounters& counters)
{
    writeJsonFile(path,
                  json{{"firstUse", counters.firstUse},
                       {"uses", counters.uses},
                       {"events", counters.events},
                       {"remindedAt", counters.remindedAt},
                       {"declined", counters.declined},
                       {"rated", counters.rated}},
                  "rating");
}
