#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace cocos2d {

namespace {
std::string formatList(const char* format, va_list args)
{
    // Most texts are short: formatted on the stack they cost no heap memory
    // beyond the string itself, and none at all within its inline capacity.
    char small[256];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(small, sizeof small, format, copy);
    va_end(copy);
    if (length <= 0) {
        return std::string();
    }
    if (static_cast<size_t>(length) < sizeof small) {
        return std::string(small, static_cast<size_t>(length));
    }
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(&text[0], text.size() + 1, format, args);
    return text;
}
}  // namespace

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const std::string line = formatList(format, args);
    va_end(args);
    std::fprintf(stderr, "%s\n", line.c_str());
}

std::string withRepeatCount(const std::string& line, long repeats)
{
    return line + " (repeated " + std::to_string(repeats) + (repeats == 1 ? " more time)" : " more times)");
}

namespace StringUtils {
std::string format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = formatList(format, args);
    va_end(args);
    return text;
}
}  // namespace StringUtils

}  // namespace cocos2d
