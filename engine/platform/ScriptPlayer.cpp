/*
 * Plays parsed script events against a TouchInput by game time. beforeStep feeds the events that
 * are due, but stops at the next WAIT_UNTIL (the barrier) until its condition holds or its limit
 * runs out. afterStep writes the due screenshots that lie before that barrier. The time spent
 * waiting adds up in _waited and is subtracted from game time, so every later event shifts by as
 * long as the waits lasted. A tap is split across two steps: began in one step, ended at the start
 * of the next.
 */
#include "engine/platform/EventScript.h"

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/events/TouchInput.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screenshot.h"

namespace cocos2d {

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, TouchInput& input)
    : _events(std::move(events)), _input(input)
{
    // The index of the first WAIT_UNTIL, or the event count when there is none.
    _barrier = nextWait(0);
}

// Answers from itself when from is already a wait.
size_t ScriptPlayer::nextWait(size_t from) const
{
    while (from < _events.size() && _events[from].kind != ScriptEvent::Kind::WAIT_UNTIL)
        ++from;
    return from;
}

bool ScriptPlayer::passWait(double gameTime)
{
    const ScriptEvent& wait = _events[_barrier];
    // A negative start means no wait is in progress, so the first step that reaches the barrier
    // records when the wait began.
    if (_waitStart < 0.0)
        _waitStart = gameTime;
    const double lasted = gameTime - _waitStart;
    const bool holds = scriptConditionHolds(wait.condition);
    // Example: a limit of 5 with a start at 2.0 and a condition that stays false: at 4.0 lasted is
    // 2, so _waited grows by 2 and the step is blocked; at 7.0 lasted is 5, which is not below 5,
    // so the wait is logged and passed.
    if (!holds && lasted < wait.limit) {
        _waited = _waitedBefore + lasted;
        return false;
    }
    if (!holds)
        log("script line %d: '%s' still did not hold after %g s; the script goes on", wait.line, wait.condition.c_str(),
            wait.limit);
    _waitedBefore += lasted;
    _waited = _waitedBefore;
    _waitStart = -1.0;
    _barrier = nextWait(_barrier + 1);
    return true;
}

void ScriptPlayer::beforeStep(double gameTime)
{
    // The ended of a tap comes one step after its began.
    if (_tapPending) {
        _tapPending = false;
        _input.ended(_tapPoint);
    }
    for (; _nextInput < _events.size(); ++_nextInput) {
        // Half a microsecond of slack: times written in decimal rarely land exactly on a step.
        if (_events[_nextInput].time > gameTime - _waited + 5e-7)
            break;
        // A wait that does not pass blocks every later event, including the ones already due.
        if (_nextInput == _barrier && !passWait(gameTime))
            break;
        const ScriptEvent& e = _events[_nextInput];
        switch (e.kind) {
        case ScriptEvent::Kind::BEGAN: _input.began(e.point); break;
        case ScriptEvent::Kind::MOVED: _input.moved(e.point); break;
        case ScriptEvent::Kind::ENDED: _input.ended(e.point); break;
        case ScriptEvent::Kind::CANCELLED: _input.cancelled(e.point); break;
        case ScriptEvent::Kind::TAP:
            _input.began(e.point);
            _tapPending = true;
            _tapPoint = e.point;
            break;
        case ScriptEvent::Kind::BACKGROUND:
            if (Application* app = Application::getInstance()) {
                app->enterBackground();
            } else {
                _input.cancel();
            }
            break;
        case ScriptEvent::Kind::FOREGROUND:
            if (Application* app = Application::getInstance())
                app->enterForeground();
            break;
        case ScriptEvent::Kind::CLOCK: WallClock::advance(e.seconds); break;
        case ScriptEvent::Kind::SCREENSHOT:
        case ScriptEvent::Kind::WAIT_UNTIL: break;
        }
    }
}

bool ScriptPlayer::afterStep(double gameTime)
{
    const double due = gameTime - _waited + 5e-7;
    bool ok = true;
    // A screenshot after a wait still going on waits with it.
    for (; _nextShot < _barrier && _events[_nextShot].time <= due; ++_nextShot) {
        const ScriptEvent& e = _events[_nextShot];
        if (e.kind != ScriptEvent::Kind::SCREENSHOT)
            continue;
        if (!saveScreenshot(e.file)) {
            log("script line %d: cannot write screenshot '%s'", e.line, e.file.c_str());
            ok = false;
        }
    }
    return ok;
}

bool ScriptPlayer::done() const
{
    // Also requires that no tap is still waiting for its ended.
    return _nextInput >= _events.size() && _nextShot >= _events.size() && !_tapPending;
}

double ScriptPlayer::lastTime() const
{
    return _events.empty() ? 0.0 : _events.back().time;
}

}  // namespace cocos2d
