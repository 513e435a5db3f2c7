#pragma once

#include <cstdint>
#include <string>

// What the rating prompt keeps between runs, in a small JSON file in the
// writable folder, and the rule that decides when to ask.
struct RatingPromptSettings {
    std::string storeId;
    int daysUntilPrompt = 0;
    int usesUntilPrompt = 0;
    int eventsUntilPrompt = -1;  // below 0: significant events are not counted
    int daysBeforeReminding = 0;
    bool debug = false;  // ask at every chance
};

struct RatingCounters {
    int64_t firstUse = 0;  // seconds since 1970, 0 before the first use
    int uses = 0;
    int events = 0;
    int64_t remindedAt = 0;  // "later" was chosen then; 0 never
    bool declined = false;
    bool rated = false;
};

// Whether the player should be asked now.
bool ratingPromptDue(const RatingCounters& counters, const RatingPromptSettings& settings, int64_t now);

// The counters after one more use at `now`.
RatingCounters countedUse(RatingCounters counters, int64_t now);

// A missing file reads as fresh counters; a damaged one is set aside and reads so too.
RatingCounters readRatingCounters(const std::string& path);
void writeRatingCounters(const std::string& path, const RatingCounters& counters);
