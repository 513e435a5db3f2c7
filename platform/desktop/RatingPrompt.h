#pragma once

#include <cstdint>
#include <functional>
#include <string>

// The desktop's rating-prompt component: it counts the uses of the game in a
// small file in the writable folder and, once enough uses and days have
// passed, asks the player for a rating (through the prompt the shell shows).
struct RatingPromptSettings {
    std::string storeId;
    int daysUntilPrompt = 0;
    int usesUntilPrompt = 0;
    int eventsUntilPrompt = -1;   // below 0: significant events are not counted
    int daysBeforeReminding = 0;
    bool debug = false;           // ask at every chance
};

struct RatingCounters {
    int64_t firstUse = 0;         // seconds since 1970, 0 before the first use
    int uses = 0;
    int events = 0;
    int64_t remindedAt = 0;       // "later" was chosen then; 0 never
    bool declined = false;
    bool rated = false;
};

// Whether the player should be asked now.
bool ratingPromptDue(const RatingCounters& counters, const RatingPromptSettings& settings, int64_t now);

enum class RatingAnswer { Rate, Later, Decline };

class RatingPrompt
{
public:
    static RatingPrompt& getInstance();

    explicit RatingPrompt(std::string counterPath);

    void configure(const RatingPromptSettings& settings);
    // One use each; asks when due and canPrompt.
    void appLaunched(bool canPrompt);
    void appEnteredForeground(bool canPrompt);
    void answer(RatingAnswer answer);

    // Shows the question; the shell puts its overlay prompt here. The prompt
    // reports back through answer().
    std::function<void()> showPrompt;

    RatingCounters counters() const;

private:
    void countUse(bool canPrompt);
    void store(const RatingCounters& counters) const;

    std::string _path;
    RatingPromptSettings _settings;
    bool _asking = false;
};
