#pragma once

#include "platform/desktop/RatingCounters.h"

#include <functional>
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
    void store(const RatingCounters& counters) const;

    std::string _path;
    RatingPromptSettings _settings;
    bool _asking = false;
};
