#pragma once

#include <cstdarg>
#include <string>

// Log lines of one source (a video network, say) that would only say again
// what the log already says. While the source's situation stays the same, a
// line is written the first time and, written again word for word, only
// counted; when the situation changes, and at exit, each count is written
// once behind its line: "[zephyrgap:movie] network 6001: load failed
// (repeated 296 more times)". Never give it a secret.
void systemLogRepeating(const std::string& source, const char* tag, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
void systemLogRepeatingList(const std::string& source, const char* tag, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

// The source's situation changed: the counts of its lines are written, and
// each line is written again the next time it comes.
void repeatsEnded(const std::string& source);

// Every source's counts, at exit.
void allRepeatsEnded();
