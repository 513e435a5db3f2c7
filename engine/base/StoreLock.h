#pragma once

#include <string>

namespace cocos2d {

// One process at a time writes a store file: two copies of the game writing one
// store would each overwrite the other's progress, and a value a tool writes
// while the game runs would be overwritten by the game. The claim is an
// advisory lock on the file itself, whatever path reaches it, held until the
// process ends (a kill releases it too).
//
// Claims the store file at path, made empty when missing so that the lock is
// held before the store opens. True when this process holds it, or when there
// is no regular file to lock (the store refuses such a path with its own log
// line); false when another process holds it.
bool claimStoreFile(const std::string& path);

// The store made a fresh file at its path because another program took the
// old one away: a claim this process held on the old file moves to the fresh
// one. True when it holds it, or when this process claimed no store there.
bool claimFreshStoreFile(const std::string& path);

}  // namespace cocos2d
