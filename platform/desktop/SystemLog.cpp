/*
 * Formats printf-style log lines behind a tag prefix and writes each one to stderr in a single
 * call.
 */
#include "platform/desktop/SystemLog.h"

#include <cstdio>

std::string systemLogLine(const char* tag, const char* format, va_list args)
{
    char text[1024];
    // Text longer than 1023 characters is cut off; vsnprintf always ends the buffer with a
    // terminator.
    std::vsnprintf(text, sizeof text, format, args);
    return std::string("[zephyrgap:") + tag + "] " + text;
}

void writeLogLine(const std::string& line)
{
    // One write per line, so lines of several threads never interleave.
    const std::string whole = line + "\n";
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

void systemLog(const char* tag, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // systemLogLine uses up the va_list, so va_end comes right after it and before the write.
    const std::string line = systemLogLine(tag, format, args);
    va_end(args);
    writeLogLine(line);
}
