#pragma once
// printf-style logging to stderr, one line per call, and printf-style string building.
#include <string>

namespace cocos2d {

void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

namespace StringUtils {
std::string format(const char* format, ...) __attribute__((format(printf, 1, 2)));
}

}  // namespace cocos2d
