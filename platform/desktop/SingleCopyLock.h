#pragma once

#include <string>

// One copy of the game per data folder: two copies writing one store would
// each overwrite the other's progress. The claim is an advisory lock on the
// folder itself, held until the process ends (a kill releases it too); the
// store file has its own (cocos2d::claimStoreFile), whatever path reaches it.
//
// True when this process holds the folder (or no lock can be taken there at
// all, as on a folder that does not exist); false when another copy holds it.
bool claimDataFolder(const std::string& folder);
