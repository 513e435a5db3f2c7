/*
 * Holds one process-wide string map, created on the first call and shared by every caller through
 * the returned reference.
 */
#include "platform/movie/ApplicationInfo.h"

std::map<std::string, std::string>& applicationInfo()
{
    static std::map<std::string, std::string> info;
    return info;
}
