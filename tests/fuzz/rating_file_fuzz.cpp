// Fuzz target for the rating prompt's counter file (rating.json): whatever it
// holds, the counters read, count a use, are asked whether the prompt is due
// at any time of the clock, and read back as they were written.
#include "platform/desktop/RatingCounters.h"
#include "tests/fuzz/text_driver.h"

#include <cstdint>
#include <string>

namespace {

const int64_t kTimes[] = {1797160427, 0, INT64_MAX, INT64_MIN};

bool sameCounters(const RatingCounters& a, const RatingCounters& b)
{
    return a.firstUse == b.firstUse && a.uses == b.uses && a.events == b.events && a.remindedAt == b.remindedAt &&
           a.declined == b.declined && a.rated == b.rated;
}

RatingPromptSettings settings(int days)
{
    RatingPromptSettings settings;
    settings.daysUntilPrompt = days;
    settings.usesUntilPrompt = 10;
    settings.eventsUntilPrompt = days - 1;
    settings.daysBeforeReminding = days;
    return settings;
}

}  // namespace

void fuzzText(const std::string& text)
{
    const std::string path = fuzzFileWith(text);
    const RatingCounters read = readRatingCounters(path);
    for (const int64_t now : kTimes) {
        (void)ratingPromptDue(read, settings(0), now);
        (void)ratingPromptDue(read, settings(1), now);
        fuzzCheck(countedUse(read, now).uses >= read.uses);
    }
    const RatingCounters used = countedUse(read, kTimes[0]);
    writeRatingCounters(path, used);
    fuzzCheck(sameCounters(readRatingCounters(path), used));
}
