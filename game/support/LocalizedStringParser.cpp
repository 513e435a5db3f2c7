/*
 * Splits a localisation text into lines and turns each line into at most one map entry: the key
 * comes from left of the "=" and the value from right of it, both trimmed of spaces, tabs and
 * surrounding quotes, and the value also loses its closing semicolon and has backslash-n pairs
 * turned into line breaks.
 */
#include "game/support/LocalizedStringParser.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string trimBlanks(const std::string& s)
{
    std::string::size_type begin = 0;
    while (begin < s.size() && isBlank(s[begin]))
        ++begin;
    std::string::size_type end = s.size();
    while (end > begin && isBlank(s[end - 1]))
        --end;
    return s.substr(begin, end - begin);
}

void dropLeading(std::string& s, char c)
{
    std::string::size_type n = 0;
    while (n < s.size() && s[n] == c)
        ++n;
    s.erase(0, n);
}

void dropTrailing(std::string& s, char c)
{
    while (!s.empty() && s.back() == c)
        s.pop_back();
}

std::string expandLineBreaks(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::string::size_type i = 0; i < s.size(); ++i) {
        // Only a backslash directly followed by n becomes a line break; a lone final backslash, or
        // one before any other character, is kept as it is.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool isCommentLine(const std::string& line)
{
    // A marker anywhere in the line skips the whole line, so a value containing "//" is never
    // stored.
    return line.find("//") != std::string::npos || line.find("/*") != std::string::npos ||
           line.find("*/") != std::string::npos;
}

void parseLine(const std::string& line, std::map<std::string, std::string>& into)
{
    if (isCommentLine(line))
        return;
    const std::string::size_type equals = line.find('=');
    if (equals == std::string::npos)
        return;
    // The character just before "=" is the blank of `"key" = "value"`; it is
    // dropped whatever it is, and a line opening with "=" has an empty key.
    std::string key = trimBlanks(line.substr(0, equals == 0 ? 0 : equals - 1));
    // For the line "hi" = "a\nb"; the key becomes hi, and the value loses its opening quote, then
    // the semicolon, then the closing quote, which sits inside the semicolon, leaving a, a line
    // break and b.
    std::string value = trimBlanks(line.substr(equals + 1));
    dropLeading(key, '"');
    dropTrailing(key, '"');
    dropLeading(value, '"');
    dropTrailing(value, ';');
    dropTrailing(value, '"');
    into.emplace(std::move(key), expandLineBreaks(value));
}

}  // namespace

void parseLocalizedStrings(const std::string& text, std::map<std::string, std::string>& into)
{
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        // Files saved with Windows line ends would otherwise keep a carriage
        // return after the closing semicolon and quote.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        parseLine(line, into);
        start = end + 1;
    }
}
