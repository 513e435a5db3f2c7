/*
 * Reads the movie settings from the platform configuration on every call, parsing lists and counts
 * with the shared setting parsers and applying defaults and caps.
 */
#include "platform/movie/MovieSettings.h"

#include "platform/desktop/PlatformConfig.h"
#include "platform/desktop/SettingValues.h"

#include <algorithm>

namespace {

const char kAllNetworks[] = "6000,6001,6002,6004";
const float kDefaultLoadDelay = 2;
// A longer wait would only look like a hang; the setting is for trying paths out.
const double kLongestLoadDelay = 600;

}  // namespace

namespace MovieSettings {

int countFor(const std::string& list, const std::string& code)
{
    // The first entry with a matching code decides, so in "6001:2,6001:5" the count for 6001 is 2;
    // entries that do not parse are skipped.
    for (const std::string& entry : SettingValues::listEntries(list)) {
        std::string entryCode;
        std::optional<long> count;
        if (SettingValues::countEntry(entry, entryCode, count) && entryCode == code)
            return count ? static_cast<int>(std::min(*count, 1000000L)) : 0;
    }
    return 0;
}

std::vector<std::string> networkOrder()
{
    // Read fresh on each call, and the default names all four codes.
    return SettingValues::listEntries(PlatformConfig::getInstance().text("movie-networks", kAllNetworks));
}

bool isNetworkPresent(const std::string& code)
{
    const std::vector<std::string> order = networkOrder();
    // A network is present only when the order list names it.
    return std::find(order.begin(), order.end(), code) != order.end();
}

float loadDelay()
{
    const std::optional<double> seconds =
        SettingValues::seconds(PlatformConfig::getInstance().text("movie-load-delay"));
    // A missing or unparsable delay falls back to 2 seconds, and a larger one is capped at 600, so
    // 900 gives 600.
    if (!seconds)
        return kDefaultLoadDelay;
    return static_cast<float>(std::min(*seconds, kLongestLoadDelay));
}

int loadFailures(const std::string& code)
{
    return countFor(PlatformConfig::getInstance().text("movie-load-failures"), code);
}

int playFailures(const std::string& code)
{
    return countFor(PlatformConfig::getInstance().text("movie-play-failures"), code);
}

}  // namespace MovieSettings
