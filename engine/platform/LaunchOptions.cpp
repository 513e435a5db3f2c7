/*
 * Holds the fixed table of device profiles, the one LaunchOptions value for the process, and the
 * command-line parser that fills it. The parser builds a local copy while walking the arguments,
 * checks the rules that join several options once the loop ends, and writes the result only on
 * success or on a help request, so a refused command line leaves the options as they were. Numbers
 * are read with strtol and strtod and refused when empty, partly numeric, out of range or
 * negative.
 */
#include "engine/platform/LaunchOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace cocos2d {

const std::vector<DeviceProfile>& DeviceProfile::all()
{
    // Built on the first call and shared afterwards; phone comes first and so is the default.
    static const std::vector<DeviceProfile> profiles = {
        {"phone", 640, 960}, {"tall", 640, 1136}, {"tablet", 768, 1024}};
    return profiles;
}

bool DeviceProfile::byName(const std::string& name, DeviceProfile& out)
{
    for (const DeviceProfile& p : all()) {
        if (p.name == name) {
            out = p;
            return true;
        }
    }
    return false;
}

DeviceProfile DeviceProfile::phone()
{
    return all().front();
}

LaunchOptions& LaunchOptions::current()
{
    // Default-constructed until a parse writes into it: windowed, phone profile, no length.
    static LaunchOptions options;
    return options;
}

namespace {

// The longest headless run, some 31,700 years of game time: its count of steps
// of 1/60 s, with whatever a script's waits add, stays well inside a long.
constexpr double kLongestRunSeconds = 1e12;
// 60 × 1e12 = 6e13 steps, the cap --frames is checked against.
constexpr long kMostRunSteps = 60 * static_cast<long>(kLongestRunSeconds);

bool parseLong(const std::string& text, long& out)
{
    // strtol sets errno only on overflow, so it is cleared first; ERANGE then refuses an
    // overflowing number. Text after the digits is refused through end, while leading spaces or a
    // plus sign still pass.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (text.empty() || errno != 0 || *end != '\0' || value < 0)
        return false;
    out = value;
    return true;
}

bool parseSeconds(const std::string& text, double& out)
{
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod accepts "inf" and "nan", which isfinite refuses; exponents such as "1e3" pass.
    if (text.empty() || errno != 0 || *end != '\0' || !std::isfinite(value) || value < 0)
        return false;
    out = value;
    return true;
}

/** "900x600": two whole numbers of pixels, each from 1 to 16384. */
bool parseWindowSize(const std::string& text, int& width, int& height)
{
    // Split at the first x: "900x600" gives 900 and 600, while "0x10" gives a width of 0 and is
    // refused by the bounds.
    const size_t x = text.find('x');
    long w = 0, h = 0;
    if (x == std::string::npos || !parseLong(text.substr(0, x), w) || !parseLong(text.substr(x + 1), h))
        return false;
    if (w < 1 || h < 1 || w > 16384 || h > 16384)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace

bool parseLaunchOptions(int argc, const char* const* argv, LaunchOptions& out, std::string& error)
{
    LaunchOptions options;
    // The last option given that only a headless run has a use for.
    std::string headlessOnly;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Takes the next argument as this option's value and steps past it, so the value is never
        // read as an option.
        auto value = [&](std::string& v) {
            if (i + 1 >= argc) {
                error = "option " + arg + " needs a value";
                return false;
            }
            v = argv[++i];
            return true;
        };
        std::string v;
        // Recorded before its value is checked, so the headless rule below sees it whenever
        // parsing gets that far.
        if (arg == "--frames" || arg == "--seconds" || arg == "--screenshot")
            headlessOnly = arg;
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--frames") {
            if (!value(v))
                return false;
            // 0 passes here; a headless run with neither length set is refused after the loop.
            if (!parseLong(v, options.frames) || options.frames > kMostRunSteps) {
                error = "--frames wants a whole number of steps, at most 6e13, not '" + v + "'";
                return false;
            }
        } else if (arg == "--seconds") {
            if (!value(v))
                return false;
            if (!parseSeconds(v, options.seconds) || options.seconds > kLongestRunSeconds) {
                error = "--seconds wants a number of seconds, at most 1e12, not '" + v + "'";
                return false;
            }
        } else if (arg == "--screenshot") {
            if (!value(options.screenshotFile))
                return false;
        } else if (arg == "--script") {
            if (!value(options.scriptFile))
                return false;
        } else if (arg == "--window-size") {
            if (!value(v))
                return false;
            if (!parseWindowSize(v, options.windowWidth, options.windowHeight)) {
                error = "--window-size wants WIDTHxHEIGHT in pixels, such as 900x600, not '" + v + "'";
                return false;
            }
        } else if (arg == "--profile") {
            if (!value(v))
                return false;
            if (!DeviceProfile::byName(v, options.profile)) {
                error = "unknown profile '" + v + "' (phone, tall or tablet)";
                return false;
            }
        } else if (arg == "--help" || arg == "-h") {
            // Options parsed so far are dropped and the later arguments are never read, so an
            // error after the help flag goes unreported.
            out = LaunchOptions();
            out.helpWanted = true;
            return true;
        } else {
            error = "unknown argument '" + arg + "'";
            return false;
        }
    }
    // A window runs until it is closed and shows what it draws: a length or a
    // screenshot given to it would be passed over unseen.
    if (!options.headless && !headlessOnly.empty()) {
        error = headlessOnly + " is for a headless run: add --headless (a window runs until it is closed)";
        return false;
    }
    // Headless, nothing ends the run but its length.
    if (options.headless && options.frames == 0 && options.seconds == 0) {
        error = "--headless needs the length of the run: --frames N or --seconds S, above 0";
        return false;
    }
    // The only success path other than help, so out changes only when every argument and rule
    // passed.
    out = options;
    return true;
}

}  // namespace cocos2d
