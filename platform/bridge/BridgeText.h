#pragma once

#include <string>

// The bridge's text arguments are C strings that a caller may leave null.
inline std::string textOf(const char* text)
{
    return text ? text : "";
}
