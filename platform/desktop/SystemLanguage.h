#pragma once

#include <string>

// The user's language as a short code ("ja", "en-US", ...), from the same
// variables the engine reads (LC_ALL, LC_MESSAGES, LANG); "en" when none says.
std::string preferredLanguage();

// Makes a configured language (for example "ja") the process's language, so
// the engine and the platform layer agree on it. Called once at start-up,
// before any thread runs.
void applyLanguageOverride(const std::string& language);
