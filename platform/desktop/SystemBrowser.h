#pragma once

#include <string>
#include <vector>

// Opens web addresses in the user's browser, outside the game. Only http and
// https addresses without control characters are opened; xdg-open gets the
// address as its one argument, never through a shell. In recording mode
// (tests, CI, headless runs) the addresses are only kept.
namespace SystemBrowser {

bool isOpenable(const std::string& address);

// True when the address was handed on (or recorded).
bool open(const std::string& address);

void setRecording(bool recording);
bool isRecording();
const std::vector<std::string>& recordedAddresses();
void clearRecorded();

}  // namespace SystemBrowser
