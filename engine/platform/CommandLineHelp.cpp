/*
 * Builds the usage and help text from one option list: the runner's fixed options, with the
 * application's own options from the engine configuration inserted before the help entry.
 * usageText packs bracketed long names into lines of at most 80 columns; helpText pads every form
 * to the widest one and wraps each meaning through wrapText.
 */
#include "engine/platform/CommandLineHelp.h"

#include "engine/platform/EngineConfig.h"
#include "engine/platform/LaunchOptions.h"

#include <algorithm>
#include <sstream>

namespace cocos2d {

namespace {

// Lines are wrapped before they pass a terminal's 80 columns.
const std::size_t kWidth = 80;

// Joins the profile names, e.g. "phone|tall|tablet" for "|"; no separator comes before the first
// name.
std::string profileNames(const std::string& separator)
{
    std::string names;
    for (const DeviceProfile& profile : DeviceProfile::all())
        names += (names.empty() ? "" : separator) + profile.name;
    return names;
}

std::string profileSizes()
{
    std::string sizes;
    for (const DeviceProfile& profile : DeviceProfile::all())
        sizes += (sizes.empty() ? "" : ", ") + profile.name + " " + std::to_string(profile.width) + "x" +
                 std::to_string(profile.height);
    return sizes;
}

std::vector<OptionHelp> runnerOptions()
{
    return {
        {"--profile " + profileNames("|"),
         "the device's screen in pixels: " + profileSizes() + " (" + DeviceProfile::phone().name + " by default)"},
        {"--headless", "play without a display, as fast as the machine allows; needs --frames or --seconds"},
        {"--frames N", "the headless run's length in steps of 1/60 s"},
        {"--seconds S", "the headless run's length in seconds of game time"},
        {"--window-size WxH", "the window's size in pixels (headless: the picture's); the screen keeps its shape"},
        {"--screenshot FILE.png", "when the headless run ends, save what it shows"},
        {"--script FILE", "a file of timed events to play: taps, screenshots, background, clock jumps"},
        {"-h, --help", "print this help"},
    };
}

}  // namespace

std::vector<OptionHelp> commandLineOptions()
{
    std::vector<OptionHelp> options = runnerOptions();
    // The application's options go in before end() - 1, which relies on the runner list being
    // non-empty and keeps the help entry last.
    const std::vector<OptionHelp>& added = engineConfig().applicationOptions;
    // The help's own line stays the last.
    options.insert(options.end() - 1, added.begin(), added.end());
    return options;
}

std::string usageText()
{
    const std::string start = "usage: " + engineConfig().applicationName;
    std::string text = start;
    std::size_t lineStart = 0;
    for (const OptionHelp& option : commandLineOptions()) {
        // "-h, --help" shows in the usage by its long name.
        const std::string form = option.form.substr(option.form.find("--"));
        // text.size() - lineStart is the current line's length; e.g. with "usage: game" (11 wide)
        // and a line at 75 columns, "--help" needs 75 + 6 + 3 = 84 > 80, so it starts a new line
        // indented 11 spaces.
        if (text.size() - lineStart + form.size() + 3 > kWidth) {
            text += "\n" + std::string(start.size(), ' ');
            // lineStart now points just after the line break, so the indent counts toward the new
            // line's length.
            lineStart = text.size() - start.size();
        }
        text += " [" + form + "]";
    }
    return text + "\n";
}

std::string helpText()
{
    const std::vector<OptionHelp> options = commandLineOptions();
    std::size_t widest = 0;
    for (const OptionHelp& option : options)
        widest = std::max(widest, option.form.size());
    std::string text = usageText() + "\noptions:\n";
    for (const OptionHelp& option : options) {
        // Pads each form to the widest plus two, so every meaning starts at column widest + 4,
        // e.g. 24 when the widest form is 20.
        const std::string start = "  " + option.form + std::string(widest + 2 - option.form.size(), ' ');
        text += start + wrapText(option.meaning, start.size(), start.size());
    }
    const std::string& notes = engineConfig().helpNotes;
    return notes.empty() ? text : text + "\n" + notes;
}

std::string wrapText(const std::string& text, std::size_t start, std::size_t indent)
{
    std::istringstream words(text);
    std::string wrapped, word;
    std::size_t column = start;
    for (bool first = true; words >> word; first = false) {
        // The first word never breaks, even when it alone overflows; each later word breaks when a
        // space plus the word would pass 80, e.g. at column 76 "seconds" would reach 84.
        if (!first && column + 1 + word.size() > kWidth) {
            wrapped += "\n" + std::string(indent, ' ');
            column = indent;
        } else if (!first) {
            wrapped += ' ';
            ++column;
        }
        wrapped += word;
        column += word.size();
    }
    // Runs of spaces collapse, and empty text gives just a line break.
    return wrapped + "\n";
}

}  // namespace cocos2d
