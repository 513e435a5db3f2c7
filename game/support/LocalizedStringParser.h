#pragma once

#include <map>
#include <string>

// Reads the entries of one localisation file into `into`.
//
// One entry a line: "key" = "value"; A line holding a comment marker ("//",
// "/*" or "*/") anywhere, or no "=", is skipped. The two characters \n in a
// value become a line break. A key already in `into` keeps its first value.
void parseLocalizedStrings(const std::string& text, std::map<std::string, std::string>& into);
