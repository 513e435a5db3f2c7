#pragma once

#include "engine/base/StoreIdentity.h"

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

namespace cocos2d {

// Copies a WAL store's journal back into its file on a thread of its own. A
// checkpoint waits for the disk twice (the journal, then the file); run from the
// writing connection it would stall the commit that triggered it, and with it a
// frame of the game. A commit itself never waits for the disk (NORMAL sync).
class StoreCheckpointer
{
public:
    // Journal pages after which a commit asks for a checkpoint.
    static constexpr int journalPages = 64;

    // Opens its own connection to the store at path when first asked, and
    // checkpoints only while the file there is the store's.
    StoreCheckpointer(std::string path, StoreIdentity& identity);
    // Finishes a checkpoint under way, then closes the connection.
    ~StoreCheckpointer();
    StoreCheckpointer(const StoreCheckpointer&) = delete;
    StoreCheckpointer& operator=(const StoreCheckpointer&) = delete;

    // Called after a commit: a checkpoint is started when the journal has grown
    // past journalPages and none is waiting.
    void committed(int pagesInJournal);

private:
    void run();

    std::string _path;
    StoreIdentity& _identity;
    mutable std::mutex _mutex;
    std::condition_variable _wake;
    bool _requested = false;
    bool _stopping = false;
    std::thread _thread;
};

}  // namespace cocos2d
