/*
 * Drives the rating prompt from the app's life: each launch or return to the foreground counts a
 * use, stores it and shows the shell's prompt when ratingPromptDue says so, and answer() records
 * the player's choice. Counters are read from the file each time, except while a launch's count
 * waits in _unwritten, which counters() returns instead so that no use is lost or counted twice.
 */
#include "platform/desktop/RatingPrompt.h"

#include "platform/bridge/CommonFunction.h"
#include "platform/desktop/SystemLog.h"

#include "engine/base/FirstFrame.h"
#include "engine/cocos2d.h"

RatingPrompt& RatingPrompt::getInstance()
{
    // One instance for the process, its counters kept in the engine's writable folder.
    static RatingPrompt prompt(cocos2d::FileUtils::getInstance()->getWritablePath() + "rating.json");
    return prompt;
}

RatingPrompt::RatingPrompt(std::string counterPath) : _path(std::move(counterPath)) {}

void RatingPrompt::configure(const RatingPromptSettings& settings)
{
    _settings = settings;
}

RatingCounters RatingPrompt::counters() const
{
    return _unwritten ? *_unwritten : readRatingCounters(_path);
}

void RatingPrompt::store(const RatingCounters& counters)
{
    // Cleared before writing, so that the first frame's pending write finds nothing and cannot
    // overwrite newer counters.
    _unwritten.reset();
    writeRatingCounters(_path, counters);
}

void RatingPrompt::countUse(bool canPrompt)
{
    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    const RatingCounters current = countedUse(counters(), now);
    store(current);
    askIfDue(current, canPrompt, now);
}

void RatingPrompt::askIfDue(const RatingCounters& current, bool canPrompt, int64_t now)
{
    // _asking keeps a second prompt from opening while one is up and is cleared only by answer();
    // with no showPrompt set, nothing is asked.
    if (canPrompt && !_asking && showPrompt && ratingPromptDue(current, _settings, now)) {
        _asking = true;
        systemLog("rating", "asking for a rating after %d uses", current.uses);
        showPrompt();
    }
}

void RatingPrompt::appLaunched(bool canPrompt)
{
    // The file is synced to the disk, a wait the first frame does without:
    // the count is kept here and written once that frame is over.
    const int64_t now = static_cast<int64_t>(cocos2d::WallClock::now());
    const RatingCounters current = countedUse(counters(), now);
    _unwritten = current;
    // If another use or an answer has stored first, _unwritten is empty and this callback writes
    // nothing.
    cocos2d::FirstFrame::whenOverOrAtTheEnd([this] {
        if (_unwritten)
            store(*_unwritten);
    });
    askIfDue(current, canPrompt, now);
}

void RatingPrompt::appEnteredForeground(bool canPrompt)
{
    countUse(canPrompt);
}

void RatingPrompt::answer(RatingAnswer answer)
{
    _asking = false;
    RatingCounters current = counters();
    // Each answer starts from the latest counters and writes at once, which also drops a launch's
    // count still waiting.
    switch (answer) {
    case RatingAnswer::Rate:
        current.rated = true;
        store(current);
        CommonFunction::getInstance()->rateApp();
        break;
    case RatingAnswer::Later:
        // Later sets remindedAt to now, so ratingPromptDue waits daysBeforeReminding days from
        // this moment.
        current.remindedAt = static_cast<int64_t>(cocos2d::WallClock::now());
        store(current);
        break;
    case RatingAnswer::Decline:
        current.declined = true;
        store(current);
        break;
    }
}
