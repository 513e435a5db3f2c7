#include "platform/EventScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

#include "base/Log.h"
#include "base/WallClock.h"
#include "events/TouchInput.h"
#include "platform/Application.h"
#include "platform/Screenshot.h"

namespace cocos2d {

namespace {

bool toNumber(const std::string& text, double& out)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out);
}

}  // namespace

bool parseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error)
{
    static const struct
    {
        const char* word;
        ScriptEvent::Kind kind;
    } touchWords[] = {{"began", ScriptEvent::Kind::BEGAN},
                      {"moved", ScriptEvent::Kind::MOVED},
                      {"ended", ScriptEvent::Kind::ENDED},
                      {"cancelled", ScriptEvent::Kind::CANCELLED},
                      {"tap", ScriptEvent::Kind::TAP}};
    std::vector<ScriptEvent> parsed;
    double previousTime = 0.0;
    std::string previousText;
    std::istringstream lines(text);
    std::string raw;
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        if (w.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why + ": \"" + raw + "\"";
            return false;
        };
        ScriptEvent event;
        event.line = number;
        if (!toNumber(w[0], event.time) || event.time < 0) return fail("the time must be a number of seconds >= 0");
        // A run plays its events in file order; an earlier time further down is a mistake, not a wish.
        if (event.time < previousTime) return fail("the time goes back, after an event at " + previousText + " s");
        previousTime = event.time;
        previousText = w[0];
        if (w.size() < 2) return fail("an event must follow the time");
        const std::string& verb = w[1];
        bool known = false;
        for (const auto& t : touchWords) {
            if (verb != t.word) continue;
            known = true;
            double x = 0, y = 0;
            if (w.size() != 4 || !toNumber(w[2], x) || !toNumber(w[3], y)) {
                return fail(verb + " wants two coordinates X Y");
            }
            event.kind = t.kind;
            event.point = Vec2(static_cast<float>(x), static_cast<float>(y));
        }
        if (known) {
            parsed.push_back(event);
            continue;
        }
        if (verb == "screenshot") {
            if (w.size() != 3) return fail("screenshot wants one file name");
            event.kind = ScriptEvent::Kind::SCREENSHOT;
            event.file = w[2];
        } else if (verb == "background" || verb == "foreground") {
            if (w.size() != 2) return fail(verb + " takes no arguments");
            event.kind = verb == "background" ? ScriptEvent::Kind::BACKGROUND : ScriptEvent::Kind::FOREGROUND;
        } else if (verb == "clock") {
            double seconds = 0;
            if (w.size() != 3 || w[2].size() < 2 || w[2][0] != '+' || !toNumber(w[2].substr(1), seconds) ||
                seconds < 0) {
                return fail("clock wants a jump ahead like +3600");
            }
            event.kind = ScriptEvent::Kind::CLOCK;
            // Any jump parses; one past the clock's range stops at its end.
            event.seconds = seconds >= static_cast<double>(std::numeric_limits<long>::max())
                                ? std::numeric_limits<long>::max()
                                : std::lround(seconds);
        } else {
            return fail("unknown event '" + verb + "'");
        }
        parsed.push_back(event);
    }
    events = std::move(parsed);
    return true;
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptEvent> events, TouchInput& input)
    : _events(std::move(events)), _input(input)
{
}

void ScriptPlayer::beforeStep(double gameTime)
{
    // Half a microsecond of slack: times written in decimal rarely land exactly on a step.
    const double due = gameTime + 5e-7;
    if (_tapPending) {
        _tapPending = false;
        _input.ended(_tapPoint);
    }
    for (; _nextInput < _events.size() && _events[_nextInput].time <= due; ++_nextInput) {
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
                if (Application* app = Application::getInstance()) app->enterForeground();
                break;
            case ScriptEvent::Kind::CLOCK: WallClock::advance(e.seconds); break;
            case ScriptEvent::Kind::SCREENSHOT: break;
        }
    }
}

bool ScriptPlayer::afterStep(double gameTime)
{
    const double due = gameTime + 5e-7;
    bool ok = true;
    for (; _nextShot < _events.size() && _events[_nextShot].time <= due; ++_nextShot) {
        const ScriptEvent& e = _events[_nextShot];
        if (e.kind != ScriptEvent::Kind::SCREENSHOT) continue;
        if (!saveScreenshot(e.file)) {
            log("script line %d: cannot write screenshot '%s'", e.line, e.file.c_str());
            ok = false;
        }
    }
    return ok;
}

bool ScriptPlayer::done() const { return _nextInput >= _events.size() && _nextShot >= _events.size() && !_tapPending; }

double ScriptPlayer::lastTime() const { return _events.empty() ? 0.0 : _events.back().time; }

}  // namespace cocos2d
