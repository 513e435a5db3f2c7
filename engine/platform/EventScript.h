#pragma once
// Replay scripts: one timed event a line, "#" starts a comment, times in
// seconds of game time from the start, never earlier than the line before:
//   T began|moved|ended|cancelled|tap X Y   (design points, origin bottom-left)
//   T screenshot FILE.png
//   T background | T foreground
//   T clock +S                               (the wall clock jumps S seconds)
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace cocos2d {

class TouchInput;

struct ScriptEvent
{
    enum class Kind { BEGAN, MOVED, ENDED, CANCELLED, TAP, SCREENSHOT, BACKGROUND, FOREGROUND, CLOCK };

    double time = 0.0;
    Kind kind = Kind::TAP;
    Vec2 point;
    std::string file;
    long seconds = 0;
    int line = 0;
};

/** Parses a whole script; on the first bad line returns false with a message naming it. */
bool parseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error);

/** Plays parsed events against the fixed steps of a run. */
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

private:
    std::vector<ScriptEvent> _events;
    size_t _nextInput = 0;
    size_t _nextShot = 0;
    TouchInput& _input;
    bool _tapPending = false;
    Vec2 _tapPoint;
};

}  // namespace cocos2d
