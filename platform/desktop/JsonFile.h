#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Small JSON files of the platform layer in the writable folder (schedules,
// counters). A missing file reads as null. A damaged one is moved aside
// (kept, never deleted) with one log line and reads as null. Writes go to a
// new file that then replaces the old one, so a crash never leaves half a file.
nlohmann::json readJsonFile(const std::string& path, const char* logTag);
bool writeJsonFile(const std::string& path, const nlohmann::json& document, const char* logTag);

// A JSON file the settings name (a product list, a test fixture): a link there
// is followed, as the player chose the path, but only a regular file is read.
// One that cannot be read or parsed reads as a discarded value.
nlohmann::json readNamedJsonFile(const std::string& path, const char* logTag);

// Keeps a damaged file beside the original under a new name; one log line.
void setDamagedFileAside(const std::string& path, const char* logTag);
