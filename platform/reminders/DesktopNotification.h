#pragma once

#include <string>
#include <vector>

// How a reminder reaches the desktop: notify-send, with the game's name as
// its title and application and the game's icon when the resources hold it.
// "--" ends the options, so a reminder text that starts with "-" is shown as text.
std::vector<std::string> notifySendArguments(const std::string& body, const std::string& iconPath);

// The game's icon as an absolute path; empty when the resources hold none.
std::string gameIconPath();
