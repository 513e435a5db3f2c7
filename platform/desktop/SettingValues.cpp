/*
 * Reads setting values strictly: a number must fill the whole text, list entries are trimmed and
 * blank ones dropped, and a value out of range reads as absent rather than being clamped.
 */
#include "platform/desktop/SettingValues.h"

#include <cmath>
#include <cstdlib>

namespace {

// The whole text is one number: no blank, unit or second number after it.
std::optional<long> wholeNumber(const std::string& text)
{
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    // strtol stops at the first character it cannot use, so end at the terminator means nothing
    // followed; it skips leading blanks, so " 5" still reads as 5.
    if (text.empty() || *end != '\0')
        return std::nullopt;
    return value;
}

}  // namespace

namespace SettingValues {

std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    // "  a b \t" gives "a b".
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

std::vector<std::string> listEntries(const std::string& text, char separator)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    // <= lets text ending in a separator run once more over the empty tail, which is then dropped:
    // "a,,b," gives a and b.
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string::npos)
            end = text.size();
        const std::string entry = trimmed(text.substr(start, end - start));
        if (!entry.empty())
            entries.push_back(entry);
        start = end + 1;
    }
    return entries;
}

std::optional<double> seconds(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Rejects the infinity and NaN that strtod accepts, and negatives: "1.5" passes, "1.5s" does
    // not.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0)
        return std::nullopt;
    return value;
}

bool countEntry(const std::string& entry, std::string& code, std::optional<long>& count)
{
    const auto colon = entry.find(':');
    if (colon == std::string::npos)
        return false;
    code = trimmed(entry.substr(0, colon));
    count = wholeNumber(trimmed(entry.substr(colon + 1)));
    // A negative count is reported as absent while the entry still counts as found: "E:-3" gives
    // code E and no count.
    if (count && *count < 0)
        count.reset();
    return true;
}

std::optional<int> errorCode(const std::string& text)
{
    const std::optional<long> code = wholeNumber(text);
    // Checked while still a long, so a huge value cannot wrap into range when narrowed.
    if (!code || *code < 0 || *code > 1000)
        return std::nullopt;
    return static_cast<int>(*code);
}

}  // namespace SettingValues
