#pragma once
// printf-style logging to stderr, one line per call, and printf-style string building.
#include <string>

namespace cocos2d {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A line that came again since it was written, as every repeated log line is
// counted: "text (repeated 3 more times)".
std::string withRepeatCount(const std::string& line, long repeats);

namespace StringUtils {
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

}  // namespace cocos2d
