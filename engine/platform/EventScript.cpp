/*
 * Parses replay scripts into ScriptEvent lists and keeps the registry of named conditions that
 * wait-until lines name. The registry is a function-local map filled by addScriptCondition, and
 * parseEventScript rejects any wait-until name not yet in it, so conditions must be added before a
 * script is parsed. Each line is cut at '#', split on whitespace, read as a time then a verb, and
 * the verb decides how many further words it needs. Nothing reaches the caller's vector until the
 * whole text has parsed.
 */
#include "engine/platform/EventScript.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>

namespace cocos2d {

namespace {

// Used when a wait-until line gives no limit; a limit that is given must lie between 0 and
// kLongestWaitLimit.
const double kDefaultWaitLimit = 30.0;
// A wait runs on the wall clock: an hour is already far past any screen's loading.
const double kLongestWaitLimit = 3600.0;

std::map<std::string, std::function<bool()>>& conditions()
{
    static std::map<std::string, std::function<bool()>> named;
    return named;
}

// Accepts only text that strtod consumes whole into a finite value without a range error: "12abc",
// "" and "1e999" fail, and "inf" or "nan" parse but fail isfinite.
bool toNumber(const std::string& text, double& out)
{
    if (text.empty())
        return false;
    // strtod sets errno only on error, so it is cleared first to tell an old value from an
    // overflow now.
    errno = 0;
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return errno == 0 && *end == '\0' && std::isfinite(out);
}

// A point's coordinates become floats: one past a float's range would be infinite.
bool toCoordinate(const std::string& text, double& out)
{
    return toNumber(text, out) && std::fabs(out) <= std::numeric_limits<float>::max();
}

}  // namespace

void addScriptCondition(const std::string& name, std::function<bool()> holds)
{
    // A name added again replaces its earlier function.
    conditions()[name] = std::move(holds);
}

bool isScriptCondition(const std::string& name)
{
    return conditions().count(name) != 0;
}

bool scriptConditionHolds(const std::string& name)
{
    const auto found = conditions().find(name);
    // A name never added yields false without calling anything.
    return found != conditions().end() && found->second();
}

bool parseEventScript(const std::string& text, std::vector<ScriptEvent>& events, std::string& error)
{
    // Every touch verb takes exactly two coordinates, so one table serves all five.
    static const struct {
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
    // Counts every line, blank and comment-only ones too, so the numbers in messages and in
    // event.line match the file.
    int number = 0;
    while (std::getline(lines, raw)) {
        ++number;
        // Everything from the first '#' on is dropped; a line that ends up with no words is
        // skipped and does not take part in the time order.
        const std::string content = raw.substr(0, raw.find('#'));
        std::istringstream words(content);
        std::vector<std::string> w;
        for (std::string word; words >> word;)
            w.push_back(word);
        if (w.empty())
            continue;

        // Writes the message into error and returns false; events keeps whatever it held before.
        auto fail = [&](const std::string& why) {
            error = "script line " + std::to_string(number) + ": " + why + ": \"" + raw + "\"";
            return false;
        };
        ScriptEvent event;
        event.line = number;
        if (!toNumber(w[0], event.time) || event.time < 0)
            return fail("the time must be a number of seconds >= 0");
        // A run plays its events in file order; an earlier time further down is a mistake, not a wish.
        if (event.time < previousTime)
            return fail("the time goes back, after an event at " + previousText + " s");
        // Equal times pass; previousText keeps the time as written so the message shows the user's
        // own spelling.
        previousTime = event.time;
        previousText = w[0];
        if (w.size() < 2)
            return fail("an event must follow the time");
        const std::string& verb = w[1];
        bool known = false;
        for (const auto& t : touchWords) {
            if (verb != t.word)
                continue;
            known = true;
            double x = 0, y = 0;
            // Exactly four words: time, verb, X, Y; a fifth word fails as well as a missing one.
            if (w.size() != 4 || !toCoordinate(w[2], x) || !toCoordinate(w[3], y)) {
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
            if (w.size() != 3)
                return fail("screenshot wants one file name");
            event.kind = ScriptEvent::Kind::SCREENSHOT;
            event.file = w[2];
        } else if (verb == "background" || verb == "foreground") {
            if (w.size() != 2)
                return fail(verb + " takes no arguments");
            event.kind = verb == "background" ? ScriptEvent::Kind::BACKGROUND : ScriptEvent::Kind::FOREGROUND;
        } else if (verb == "clock") {
            double seconds = 0;
            // "+3600" gives 3600; "+" alone fails the size test, "3600" lacks the '+', and "+-5"
            // parses to -5 and fails seconds < 0.
            if (w.size() != 3 || w[2].size() < 2 || w[2][0] != '+' || !toNumber(w[2].substr(1), seconds) ||
                seconds < 0) {
                return fail("clock wants a jump ahead like +3600");
            }
            event.kind = ScriptEvent::Kind::CLOCK;
            // Any jump parses; one past the clock's range stops at its end.
            event.seconds = seconds >= static_cast<double>(std::numeric_limits<long>::max())
                                ? std::numeric_limits<long>::max()
                                : std::lround(seconds);
        } else if (verb == "wait-until") {
            event.kind = ScriptEvent::Kind::WAIT_UNTIL;
            // Set before the checks so a line with no limit keeps 30.
            event.limit = kDefaultWaitLimit;
            if (w.size() < 3 || w.size() > 4)
                return fail("wait-until wants a condition and at most a limit in seconds");
            // The name must already be registered, so a misspelt condition fails at parse time
            // rather than during the run.
            if (!isScriptCondition(w[2]))
                return fail("no condition named '" + w[2] + "' to wait for");
            // The bounds are inclusive: "0" and "3600" are accepted, "3600.5" is not.
            if (w.size() == 4 && (!toNumber(w[3], event.limit) || event.limit < 0 || event.limit > kLongestWaitLimit)) {
                return fail("the limit of a wait must be 0 to " + std::to_string(static_cast<int>(kLongestWaitLimit)) +
                            " seconds");
            }
            event.condition = w[2];
        } else {
            return fail("unknown event '" + verb + "'");
        }
        parsed.push_back(event);
    }
    // Reached only when every line parsed, so a bad script never leaves part of its events behind.
    events = std::move(parsed);
    return true;
}

}  // namespace cocos2d
