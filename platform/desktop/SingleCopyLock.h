#pragma once

#include <string>

// One copy of the game per data folder: two copies writing one store would
// each overwrite the other's progress. The claim is an advisory lock on the
// folder itself, held until the process ends (a kill releases it too).
//
// True when this process holds the folder (or no lock can be taken there at
// all, as on a folder that does not exist); false when another copy holds it.
bool claimDataFolder(const std::string& folder);

// The same on the store file itself, whatever path reaches it: two data folders
// can hold links to one store. Made empty when missing, so that the lock is
// held before the store opens. True also when there is no regular file to lock
// (the store refuses such a path with its own log line).
bool claimStoreFile(const std::string& path);
