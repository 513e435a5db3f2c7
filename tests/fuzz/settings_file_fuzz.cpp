// Fuzz target for the settings file ($XDG_CONFIG_HOME/zephyrgap/config) and
// the readers of the values it gives: every key the desktop asks for must
// read back as it would from a second load of the same text, and the
// numbers read from it stay in their ranges.
#include "platform/desktop/PlatformConfig.h"
#include "platform/movie/MovieSettings.h"
#include "tests/fuzz/text_driver.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Each key is read as text with "-" as the default, so a key that is absent stays distinct from a
// key with an empty value.
const char* const kKeys[] = {"server",
                             "server-scheme",
                             "login-user",
                             "login-password",
                             "profile",
                             "model",
                             "language",
                             "installed-schemes",
                             "movie-networks",
                             "movie-load-delay",
                             "movie-load-failures",
                             "movie-play-failures",
                             "rating-url",
                             "products-file"};

const char* const kNetworks[] = {"6000", "6001", "6002", "6004", ""};

// The values are gathered in a fixed order, so the two loads can be compared as whole vectors,
// element by element.
std::vector<std::string> everyValue(const PlatformConfig& config)
{
    std::vector<std::string> values;
    for (const char* key : kKeys)
        values.push_back(config.text(key, "-"));
    values.push_back(config.serverUrl("/path"));
    values.push_back(config.deviceModel());
    values.push_back(config.device().name);
    values.push_back(config.flag("payments", true) ? "on" : "off");
    values.push_back(config.isSchemeInstalled("line") ? "line" : "");
    return values;
}

// Each value must lie in range: the load delay must be finite and within 0..600 seconds, each
// network in the order must be present, and every failure count must lie in 0..1000000.
void checkMovieSettings()
{
    const float delay = MovieSettings::loadDelay();
    fuzzCheck(std::isfinite(delay) && delay >= 0 && delay <= 600);
    for (const std::string& code : MovieSettings::networkOrder())
        fuzzCheck(!code.empty() && MovieSettings::isNetworkPresent(code));
    for (const char* code : kNetworks) {
        const int loads = MovieSettings::loadFailures(code);
        const int plays = MovieSettings::playFailures(code);
        fuzzCheck(loads >= 0 && loads <= 1000000 && plays >= 0 && plays <= 1000000);
    }
}

}  // namespace

void fuzzText(const std::string& text)
{
    PlatformConfig& config = PlatformConfig::getInstance();
    // With both trailing lists empty, the call must hand back no values, whatever the text holds.
    const std::vector<std::string> passOn = config.loadFrom("config", text, {}, {});
    fuzzCheck(passOn.empty());
    const std::vector<std::string> first = everyValue(config);
    // The problem report is kept so the second load can be checked to report the same one.
    const std::string problem = config.problem();
    checkMovieSettings();
    // Loading the same text again into the same instance must give identical values, so nothing
    // left over from the first load may change what is read.
    config.loadFrom("config", text, {}, {});
    fuzzCheck(everyValue(config) == first && config.problem() == problem);
}
