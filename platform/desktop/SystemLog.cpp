#include "platform/desktop/SystemLog.h"

#include <cstdarg>
#include <cstdio>
#include <string>

void systemLog(const char* tag, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // One write per line, so lines of several threads never interleave.
    const std::string line = std::string("[zephyrgap:") + tag + "] " + text + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}
