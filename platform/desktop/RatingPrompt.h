#pragma once

#include "platform/desktop/RatingCounters.h"

#include <functional>
#include <optional>
#include <string>

// The desktop's rating-prompt component: it counts the uses of the game in a
// small file in the writable folder and, once enough uses and days have
// passed, asks the player for a rating (through the prompt the shell shows).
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
    void askIfDue(const RatingCounters& counters, bool canPrompt, int64_t now);
    void store(const RatingCounters& counters);

    std::string _path;
    // The launch's count, until it is written once the first frame is over.
    std::optional<RatingCounters> _unwritten;
    RatingPromptSettings _settings;
    bool _asking = false;
};
