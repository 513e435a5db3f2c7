#include "base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace cocos2d {

namespace {
std::string formatList(const char* format, va_list args)
{
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (length <= 0) {
        return std::string();
    }
    std::vector<char> buffer(static_cast<size_t>(length) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, args);
    return std::string(buffer.data(), static_cast<size_t>(length));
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
