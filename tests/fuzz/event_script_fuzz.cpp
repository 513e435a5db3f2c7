// Fuzz target for the headless run's script file: a script either parses
// into events whose times never go back and whose numbers are all finite, or
// is refused with a message naming its line.
#include "engine/platform/EventScript.h"
#include "tests/fuzz/text_driver.h"

#include <cmath>
#include <string>
#include <vector>

using cocos2d::ScriptEvent;

void fuzzText(const std::string& text)
{
    std::vector<ScriptEvent> events;
    std::string error;
    if (!cocos2d::parseEventScript(text, events, error)) {
        fuzzCheck(error.rfind("script line ", 0) == 0 && events.empty());
        return;
    }
    double previous = 0;
    for (const ScriptEvent& event : events) {
        fuzzCheck(std::isfinite(event.time) && event.time >= previous);
        fuzzCheck(std::isfinite(event.point.x) && std::isfinite(event.point.y));
        fuzzCheck(event.seconds >= 0 && event.line > 0);
        fuzzCheck(event.kind != ScriptEvent::Kind::SCREENSHOT || !event.file.empty());
        previous = event.time;
    }
}
