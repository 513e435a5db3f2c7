#include "engine/base/StoreCheckpointer.h"

#include "engine/base/Log.h"

#include <sqlite3.h>

#include <string>
#include <utility>

namespace cocos2d {
namespace {

constexpr int busyTimeoutMilliseconds = 1000;

// A connection of the checkpoint thread's own, or null when the store cannot
// be opened; that is logged the first time only.
sqlite3* openConnection(const std::string& path, bool& told)
{
    sqlite3* db = nullptr;
    // A connection learns that the store keeps a journal (WAL) only once it has
    // read it; until then a checkpoint does nothing.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (!told)
            log("UserDefault: the store cannot be opened for checkpoints (%s)", sqlite3_errmsg(db));
        told = true;
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, busyTimeoutMilliseconds);
    return db;
}

// Failed checkpoints, told once while the failure stays the same: a store the
// checkpoint cannot write (read-only, say) fails again at every commit. The
// repeats are counted, as every repeated log line is, and the count written
// once the failure ends or changes, or the checkpoints end.
class FailureLog
{
public:
    void checkpointed(int code)
    {
        const std::string failure = code == SQLITE_OK || code == SQLITE_BUSY ? "" : sqlite3_errstr(code);
        if (!failure.empty() && failure == _failure) {
            ++_repeats;
            return;
        }
        end();
        _failure = failure;
        if (!failure.empty())
            log("%s", line().c_str());
    }

    void end()
    {
        if (_repeats > 0)
            log("%s", withRepeatCount(line(), _repeats).c_str());
        _repeats = 0;
    }

private:
    std::string line() const { return "UserDefault: checkpoint failed (" + _failure + ")"; }

    std::string _failure;
    long _repeats = 0;
};

int checkpoint(sqlite3* db)
{
    // Passive: the game's commits go on while the pages are copied; pages
    // written meanwhile wait for the next checkpoint.
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace

StoreCheckpointer::StoreCheckpointer(std::string path, StoreIdentity& identity)
    : _path(std::move(path)), _identity(identity), _thread([this] { run(); })
{}

StoreCheckpointer::~StoreCheckpointer()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void StoreCheckpointer::committed(int pagesInJournal)
{
    if (pagesInJournal < journalPages)
        return;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_requested)
            return;
        _requested = true;
    }
    _wake.notify_one();
}

void StoreCheckpointer::run()
{
    sqlite3* db = nullptr;
    bool toldOpenFailure = false;
    FailureLog failures;
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _requested || _stopping; });
        if (_stopping)
            break;
        // Cleared before the checkpoint, not after: a commit that lands while it
        // runs asks for the next one. Cleared after, a burst of commits during a
        // slow disk sync was left in the journal with nobody to ask again.
        _requested = false;
        lock.unlock();
        // Copied into a file another program emptied or put in the store's
        // place, the pages would make it a damaged store; the store itself
        // finds the change at its next commit and starts a fresh file.
        // The connection opens by name, so it is opened only where a look
        // finds the store's file and checkpoints only after a second look:
        // one in between may have met another file.
        if (db == nullptr && _identity.beginCheckpoint()) {
            db = openConnection(_path, toldOpenFailure);
            _identity.endCheckpoint();
        }
        if (db != nullptr && _identity.beginCheckpoint()) {
            failures.checkpointed(checkpoint(db));
            _identity.endCheckpoint();
        }
        lock.lock();
    }
    lock.unlock();
    failures.end();
    sqlite3_close(db);
}

}  // namespace cocos2d
