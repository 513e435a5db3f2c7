#include "platform/movie/MovieSettings.h"

#include "platform/desktop/PlatformConfig.h"

#include <algorithm>
#include <cstdlib>

namespace {

const char kAllNetworks[] = "6000,6001,6002,6004";
const float kDefaultLoadDelay = 2;
// A longer wait would only look like a hang; the setting is for trying paths out.
const float kLongestLoadDelay = 600;

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

namespace MovieSettings {

std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string entry = trimmed(text.substr(start, comma - start));
        if (!entry.empty())
            entries.push_back(entry);
        start = comma + 1;
    }
    return entries;
}

int countFor(const std::string& list, const std::string& code)
{
    for (const std::string& entry : splitList(list)) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos || trimmed(entry.substr(0, colon)) != code)
            continue;
        const std::string number = trimmed(entry.substr(colon + 1));
        char* end = nullptr;
        const long count = std::strtol(number.c_str(), &end, 10);
        if (number.empty() || *end != '\0' || count < 0)
            return 0;
        return static_cast<int>(std::min(count, 1000000L));
    }
    return 0;
}

std::vector<std::string> networkOrder()
{
    return splitList(PlatformConfig::getInstance().text("movie-networks", kAllNetworks));
}

bool isNetworkPresent(const std::string& code)
{
    const std::vector<std::string> order = networkOrder();
    return std::find(order.begin(), order.end(), code) != order.end();
}

float loadDelay()
{
    const std::string text = PlatformConfig::getInstance().text("movie-load-delay");
    char* end = nullptr;
    const float seconds = std::strtof(text.c_str(), &end);
    if (text.empty() || *end != '\0' || !(seconds >= 0))
        return kDefaultLoadDelay;
    return std::min(seconds, kLongestLoadDelay);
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
