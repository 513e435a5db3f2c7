#pragma once

#include <functional>
#include <string>

// The rating prompt's question: its texts come from the localisation files,
// so it speaks the game's language, and it shows as an alert over the game.
struct RatingTexts {
    std::string title;
    std::string message;
    std::string rateNow;
    std::string later;
    std::string never;
};

// The texts in the game's language; `lookup` gives the text of a key.
RatingTexts ratingTexts(const std::function<std::string(const char* key)>& lookup);
RatingTexts ratingTexts();

// Shows the question; the answer goes to the rating-prompt component.
void showRatingQuestion(const RatingTexts& texts);
