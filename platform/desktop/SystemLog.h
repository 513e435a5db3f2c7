#pragma once

#include <cstdarg>
#include <string>

// The platform layer's log: one line on stderr per event, "[zephyrgap:TAG] text".
// Never give it a secret.
void systemLog(const char* tag, const char* format, ...) __attribute__((format(printf, 2, 3)));

// The line systemLog writes, without its line break, and the writing of one line.
std::string systemLogLine(const char* tag, const char* format, va_list args) __attribute__((format(printf, 2, 0)));
void writeLogLine(const std::string& line);
