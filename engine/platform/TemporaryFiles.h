#pragma once
// The clean-up of the new files a write goes to before it is renamed over the
// file it replaces (replaceFile), where a killed process left them behind.
#include <ctime>
#include <string>

namespace cocos2d {

// A temporary file older than this is left over whoever wrote it: a write
// takes a moment, and the process id may since have gone to another program.
constexpr std::time_t kStaleTemporaryAge = 60 * 60;

// Removes, in the folder and in the folders directly inside it (never through
// a link), the regular files named as temporaryPathFor names them, whose
// process is not running, or which are older than kStaleTemporaryAge at now.
// Anything else is left alone. Answers how many went; one log line when any did.
int removeStaleTemporaries(const std::string& folder, std::time_t now);

}  // namespace cocos2d
