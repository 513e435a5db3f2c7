#pragma once

#include <string>
#include <vector>

// The platform settings of the simulated rewarded-video networks: which of
// them are present and in which order the mediation prefers them, how long a
// video takes to load, and how many loads and plays of each should fail.
namespace MovieSettings {

// Network codes in order of preference, "movie-networks" (default all four);
// a network not named is absent.
std::vector<std::string> networkOrder();
bool isNetworkPresent(const std::string& code);
// Seconds a network takes to load a video, "movie-load-delay" (default 2).
float loadDelay();
// How many of a network's first loads, or plays, fail: "movie-load-failures"
// and "movie-play-failures", lists such as "6001:2,6004:1" (default none).
int loadFailures(const std::string& code);
int playFailures(const std::string& code);

// The count given for a code in a "code:count" list; 0 when absent or not a number.
int countFor(const std::string& list, const std::string& code);

}  // namespace MovieSettings
