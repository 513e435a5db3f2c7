#pragma once
// Saves what the Director's view shows now as a PNG file.
#include <string>

namespace cocos2d {

/** False (with a log line) when there is no view or the file cannot be written. */
bool saveScreenshot(const std::string& file);

}  // namespace cocos2d
