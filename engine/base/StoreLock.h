#pragma once

#include <string>

namespace cocos2d {

// One process at a time writes a store: two copies of the game writing one
// store would each overwrite the other's progress, and a value a tool writes
// while the game runs would be overwritten by the game. The claim is an
// advisory lock on the folder that holds the store and another on the store
// file itself, whatever path reaches either, held until the process ends (a
// kill releases them too). The folder's lock outlives the file: another
// program may delete or replace the file while the game runs, and a tool must
// still find the game there. The folder is claimed by its name as well, which
// outlives the folder itself: with the whole folder deleted under the game, a
// tool that makes it again must still find the game there.

// Which claim another process holds.
enum class StoreClaim {
    Held,
    FolderTaken,
    FileTaken,
};

// Claims the folder of the store at path, then the store file, made empty when
// missing so that it is locked before the store opens. Held when this process
// holds both, or when there is no folder or regular file to lock (the store
// deals with what it finds at the path); another process's claim on either
// refuses it.
StoreClaim claimStore(const std::string& path);

// The store made a fresh file at its path because another program took the
// old one (or its whole folder) away: claims this process held at the path
// move to the fresh file and folder. True when it holds them, or when this
// process claimed no store there.
bool claimFreshStoreFile(const std::string& path);

}  // namespace cocos2d
