// The platform's log while fuzzing: every line is formatted, so a bad format
// or argument still shows, and then dropped, so millions of inputs with
// damaged files do not fill the output.
#include "platform/desktop/SystemLog.h"

#include <cstdarg>
#include <cstdio>

void systemLog(const char*, const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
}
