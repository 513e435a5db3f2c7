#pragma once

#include <map>
#include <string>

// The text for a key in the player's language ("Localized_ja" when the engine
// reports Japanese, else "Localized_en"), or the key itself when there is
// none. The file is read at the first lookup that finds it; the language is
// fixed from then on. The text stays valid for the life of the process.
const char* getLocalizedString(const char* key, const char* comment);

// Reads one localisation file (through the resource search path) into
// `into`; false when the file cannot be read.
bool loadLocalizedStrings(const std::string& fileName, std::map<std::string, std::string>& into);
