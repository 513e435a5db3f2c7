#pragma once
// How a setting's value is read: the settings check accepts a value when these
// read it and the readers of the settings read it with these, so what is let
// through and what is used are the same.
#include <optional>
#include <string>
#include <vector>

namespace SettingValues {

// The text without blanks at either end.
std::string trimmed(const std::string& text);
// The entries of a list, blanks trimmed, empty ones dropped.
std::vector<std::string> listEntries(const std::string& text, char separator = ',');
// A number of seconds, 0 or more: the whole text is one finite number.
std::optional<double> seconds(const std::string& text);
// A "CODE:COUNT" entry: false without a colon, else its code, blanks trimmed,
// and its count when that is a whole number, 0 or more.
bool countEntry(const std::string& entry, std::string& code, std::optional<long>& count);
// An error code, a whole number from 0 to 1000.
std::optional<int> errorCode(const std::string& text);

}  // namespace SettingValues
