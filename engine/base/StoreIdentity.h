#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <sys/stat.h>

namespace cocos2d {

// Whether the file at the store's path is still the one the store holds open.
// Another program may delete it, empty it, write it or put another file (a
// link, a FIFO) in its place while the game runs; SQLite would go on writing
// the file it holds (gone, or no longer a database) without a word, and the
// next launch would find nothing or a damaged store. The store looks before
// every commit and the checkpoint thread before every checkpoint; a look is one
// lstat of the path, and a read of the file only when its time moved but not
// its size.
class StoreIdentity
{
public:
    explicit StoreIdentity(std::string path);
    ~StoreIdentity();
    StoreIdentity(const StoreIdentity&) = delete;
    StoreIdentity& operator=(const StoreIdentity&) = delete;

    // The file now at the path is the store's, as it stands. Called once the
    // store has opened it, and only then.
    void take();

    // What became of the store's file, for the log ("is gone", "was emptied",
    // "was replaced by another file"); empty while the file at the path is
    // still the store's and only the store has written it. A file whose time
    // alone moved (a touch) is still the store's.
    std::string change();

    // Called by the checkpoint thread around each checkpoint, the one writer of
    // the file besides the store: false when the file is no longer the store's,
    // and the checkpoint must not run. The file as the checkpoint leaves it is
    // the store's own once the checkpoint ends.
    bool beginCheckpoint();
    void endCheckpoint();

    // The file at the path as last known to be the store's: its status and a
    // digest of its bytes.
    struct Taken {
        struct stat status {};
        std::uint64_t digest = 0;
    };

private:
    std::string _path;
    // The taken file, held open to read its bytes. Opened and closed at each
    // look, it would drop SQLite's own locks on the store: closing any
    // descriptor of a file drops every POSIX lock the process holds on it.
    // Closed only for another file, once the store has let go of this one.
    int _file = -1;
    mutable std::mutex _mutex;
    Taken _taken;
    bool _checkpointing = false;
    // Counts checkpoints begun and ended: a look made while one ran cannot
    // tell the checkpoint's writes from another program's.
    unsigned _checkpointMoves = 0;
};

}  // namespace cocos2d
