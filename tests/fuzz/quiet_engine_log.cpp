// The engine's log while fuzzing: every line is formatted, so a bad format or
// argument still shows, and then dropped, so millions of refused inputs do
// not fill the output.
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>

namespace cocos2d {

void log(const char* format, ...)
{
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
}

}  // namespace cocos2d
