#pragma once

#include <mutex>
#include <string>
#include <sys/stat.h>

namespace cocos2d {

// Whether the file at the store's path is still the one the store holds open.
// Another program may delete it, empty it or put another file in its place
// while the game runs; SQLite would go on writing the file it holds (gone, or
// no longer a database) without a word, and the next launch would find nothing
// or a damaged store. The store looks before every commit and the checkpoint
// thread before every checkpoint; a look is one stat of the path.
class StoreIdentity
{
public:
    explicit StoreIdentity(std::string path);

    // The file now at the path is the store's, as it stands.
    void take();

    // What became of the store's file, for the log ("is gone", "was emptied",
    // "was replaced by another file"); empty while the file at the path is
    // still the store's and only the store has written it.
    std::string change() const;

    // Called by the checkpoint thread around each checkpoint, the one writer of
    // the file besides the store: false when the file is no longer the store's,
    // and the checkpoint must not run. The file's new size and time are the
    // store's own once the checkpoint ends.
    bool beginCheckpoint();
    void endCheckpoint();

private:
    std::string _path;
    mutable std::mutex _mutex;
    struct stat _taken {};
    bool _checkpointing = false;
    // Counts checkpoints begun and ended: a look made while one ran cannot
    // tell the checkpoint's writes from another program's.
    unsigned _checkpointMoves = 0;
};

}  // namespace cocos2d
