#pragma once
// What the program's help tells beyond the engine's runner: the options the
// program reads itself and every platform setting, with its meaning and default.
#include "engine/platform/CommandLineHelp.h"

#include <string>
#include <vector>

// --server, --language, --set and --list-reminders.
std::vector<cocos2d::OptionHelp> programOptions();

// Where settings come from, then one line a setting, ending with a line break.
std::string settingsHelp();
