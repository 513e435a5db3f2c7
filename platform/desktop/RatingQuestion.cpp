/*
 * Builds the rating question's texts from localisation keys and shows them as a three-button alert
 * whose choice goes to RatingPrompt::answer.
 */
#include "platform/desktop/RatingQuestion.h"

#include "game/support/LocalizedString.h"
#include "platform/desktop/OverlayLayer.h"
#include "platform/desktop/RatingPrompt.h"
#include "platform/desktop/SystemLog.h"

RatingTexts ratingTexts(const std::function<std::string(const char* key)>& lookup)
{
    return {lookup("RATE_TITLE"), lookup("RATE_MESSAGE"), lookup("RATE_NOW"), lookup("RATE_LATER"),
            lookup("RATE_NEVER")};
}

RatingTexts ratingTexts()
{
    // The game's lookup: each key goes through getLocalizedString, with an empty string passed as
    // its second argument.
    return ratingTexts([](const char* key) { return std::string(getLocalizedString(key, "")); });
}

void showRatingQuestion(const RatingTexts& texts)
{
    systemLog("rating", "the question \"%s\" is up", texts.title.c_str());
    OverlayLayer::getInstance()->showAlert(
        texts.title, texts.message, {texts.rateNow, texts.later, texts.never}, [](int button) {
            // Indexes follow the order of the buttons given above: 0 rate, 1 later, 2 never.
            const RatingAnswer answers[] = {RatingAnswer::Rate, RatingAnswer::Later, RatingAnswer::Decline};
            RatingPrompt::getInstance().answer(answers[button]);
        });
}
