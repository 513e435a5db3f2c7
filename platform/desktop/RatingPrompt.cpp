#include "desktop/RatingPrompt.h"

#include "bridge/CommonFunction.h"
#include "desktop/JsonFile.h"
#include "desktop/SystemLog.h"

#include "cocos2d.h"

using nlohmann::json;

namespace {

const int64_t kDay = 86400;

} // namespace

bool ratingPromptDue(const RatingCounters& counters, const RatingPromptSettings& settings, int64_t now)
{
    if (settings.debug)
        return true;
    if (counters.rated || counters.declined || counters.firstUse == 0)
        return false;
    if (now - counters.firstUse < settings.daysUntilPrompt * kDay)
        return false;
    if (counters.uses < settings.usesUntilPrompt)
        return false;
    if (settings.eventsUntilPrompt >= 0 && counters.events < settings.eventsUntilPrompt)
        return false;
    return counters.remindedAt == 0 || now - counters.remindedAt >= settings.daysBeforeReminding * kDay;
}

RatingPrompt& RatingPrompt::getInstance()
{
    static RatingPrompt prompt(cocos2d::FileUtils::getInstance()->getWritablePath() + "rating.json");
    return prompt;
}

RatingPrompt::RatingPrompt(std::string counterPath)
    : _path(std::move(counterPath))
{
}

void RatingPrompt::configure(const RatingPromptSettings& settings)
{
    _settings = settings;
}

RatingCounters RatingPrompt::counters() const
{
    RatingCounters counters;
    const json document = readJsonFile(_path, "rating");
    if (!document.is_object())
        return counters;
    try {
        counters.firstUse = document.value("firstUse", int64_t(0));
        counters.uses = document.value("uses", 0);
        counters.events = document.value("events", 0);
        counters.remindedAt = document.value("remindedAt", int64_t(0));
        counters.declined = document.value("declined", false);
        counters.rated = document.value("rated", false);
    } catch (const json::exception&) {
        setDamagedFileAside(_path, "rating");
        return RatingCounters{};
    }
    return counters;
}

void RatingPrompt::store(const RatingCounters& counters) const
{
    writeJsonFile(_path,
                  json{{"firstUse", counters.firstUse}, {"uses", counters.uses}, {"events", counters.events},
                       {"remindedAt", counters.remindedAt}, {"declined", counters.declined},
                       {"rated", counters.rated}},
                  "rating");
}

void RatingPrompt::countUse(bool canPrompt)
{
    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    RatingCounters current = counters();
    if (current.firstUse == 0)
        current.firstUse = now;
    ++current.uses;
    store(current);
    if (canPrompt && !_asking && showPrompt && ratingPromptDue(current, _settings, now)) {
        _asking = true;
        systemLog("rating", "asking for a rating after %d uses", current.uses);
        showPrompt();
    }
}

void RatingPrompt::appLaunched(bool canPrompt)
{
    countUse(canPrompt);
}

void RatingPrompt::appEnteredForeground(bool canPrompt)
{
    countUse(canPrompt);
}

void RatingPrompt::answer(RatingAnswer answer)
{
    _asking = false;
    RatingCounters current = counters();
    switch (answer) {
    case RatingAnswer::Rate:
        current.rated = true;
        store(current);
        CommonFunction::getInstance()->rateApp();
        break;
    case RatingAnswer::Later:
        current.remindedAt = static_cast<int64_t>(cocos2d::WallClock::now());
        store(current);
        break;
    case RatingAnswer::Decline:
        current.declined = true;
        store(current);
        break;
    }
}
