#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <string>

// Small JSON files of the platform layer in the writable folder (schedules,
// counters), each one JSON object. A missing file reads as null. One that is
// not read (too large, not JSON, not an object, unreadable) is moved aside
// (kept, never deleted or written over) with one log line and reads as null.
// Writes go to a new file that then replaces the old one, so a crash never
// leaves half a file.
nlohmann::json readJsonFile(const std::string& path, const char* logTag);
bool writeJsonFile(const std::string& path, const nlohmann::json& document, const char* logTag);

// A JSON file the settings name (a product list, a test fixture): a link there
// is followed, as the player chose the path, but only a regular file is read.
// One that cannot be read or parsed reads as a discarded value.
nlohmann::json readNamedJsonFile(const std::string& path, const char* logTag);

// Keeps a damaged file beside the original under a name no earlier one has;
// one log line saying why. False when it could not be moved (it is left as it is).
bool setDamagedFileAside(const std::string& path, const char* logTag, const std::string& why);

// The whole number under key in the object, when it lies between lowest and
// the type's largest: true with out set. Absent: true, out untouched. Anything
// else (a fraction, 1e300, a text, a number out of range) is damage: false.
template <typename Integer>
bool readJsonInteger(const nlohmann::json& object, const char* key, Integer lowest, Integer& out)
{
    const auto found = object.find(key);
    if (found == object.end())
        return true;
    if (!found->is_number_integer())
        return false;
    // Past int64_t's range a number is held unsigned, and is too large for any field.
    if (found->is_number_unsigned() && found->template get<uint64_t>() > uint64_t(std::numeric_limits<int64_t>::max()))
        return false;
    const int64_t value = found->template get<int64_t>();
    if (value < lowest || value > std::numeric_limits<Integer>::max())
        return false;
    out = static_cast<Integer>(value);
    return true;
}
