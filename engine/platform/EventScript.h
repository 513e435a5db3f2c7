#pragma once
// Replay scripts: one timed event a line, "#" starts a comment, times in
// seconds of game time from the start, never earlier than the line before:
//   T began|moved|ended|cancelled|tap X Y   (design points, origin bottom-left)
//   T screenshot FILE.png
//   T background | T foreground
//   T clock +S                               (the wall clock jumps S seconds)
//   T wait-until CONDITION [LIMIT]           (later events wait for it, at most LIMIT s, 30 by default)
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace cocos2d {

class TouchInput;

struct ScriptEvent {
    enum class Kind { BEGAN, MOVED, ENDED, CANCELLED, TAP, SCREENSHOT, BACKGROUND, FOREGROUND, CLOCK, WAIT_UNTIL };

    double time = 0.0;
    Kind kind = Kind::TAP;
    Vec2 point;
    std::string file;
    long seconds = 0;
    /** WAIT_UNTIL: the condition's name and the most seconds it is waited for. */
    std::string condition;
    double limit = 0.0;
    int line = 0;
};

/**
 * The conditions a script can wait for, named by the application before its
 * script is read: a screen being ready, work on other threads being done.
 */
void addScriptCondition(const std::string& name, std::function<bool()> holds);
bool isScriptCondition(const std::string& name);
/** False for a name never added. */
bool scriptConditionHolds(const std::string& name);

/** Parses a whole script; on the first bad line returns false with a message naming it. */
bool parseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

/**
 * Plays parsed events against the fixed steps of a run. A wait holds every
 * later event until its condition holds or its limit has passed; those
 * events then come as much later as the wait lasted.
 */
class ScriptPlayer
{
public:
    ScriptPlayer(std::vector<ScriptEvent> events, TouchInput& input);

    /** Before the step at gameTime: touches, background/foreground and clock moves that are due. */
    void beforeStep(double gameTime);
    /** After the step at gameTime was drawn: the screenshots that are due. False when one failed. */
    bool afterStep(double gameTime);
    /** True when every event has been played. */
    bool done() const;
    /** The time of the last event (0 without events). */
    double lastTime() const;
    /** A wait is going on: what it waits for runs on the wall clock, not on the steps. */
    bool isWaiting() const { return _waitStart >= 0.0; }
    /** The game time spent waiting so far, by which every later event moves. */
    double waited() const { return _waited; }

private:
    /** At a due wait: starts it, or ends it when its condition holds or its time is up. */
    bool passWait(double gameTime);
    /** The first wait not yet passed (the end when none). */
    size_t nextWait(size_t from) const;

    std::vector<ScriptEvent> _events;
    size_t _nextInput = 0;
    size_t _nextShot = 0;
    size_t _barrier = 0;
    double _waitStart = -1.0;
    double _waitedBefore = 0.0;
    double _waited = 0.0;
    TouchInput& _input;
    bool _tapPending = false;
    Vec2 _tapPoint;
};

}  // namespace cocos2d
