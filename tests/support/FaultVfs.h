#pragma once

#include <chrono>
#include <functional>

// A SQLite file system laid over the default one for the life of the object:
// its writes can be made to fail as on a full disk, its syncs to take as long
// as on a slow disk, and a hook sees every write and sync of the store's files
// before it happens (the crash test kills the process there).
class FaultVfs
{
public:
    FaultVfs();
    ~FaultVfs();
    FaultVfs(const FaultVfs&) = delete;
    FaultVfs& operator=(const FaultVfs&) = delete;

    // While true, every write answers as a full disk does.
    void setDiskFull(bool full);
    // Every sync waits this long before it reaches the disk.
    void setSyncDelay(std::chrono::milliseconds delay);
    // Called before each write or sync with how many came before it.
    void setBeforeWrite(std::function<void(int count)> hook);
    int writes() const;
    // While true, writes to a database file itself (not to its journals)
    // answer as a read-only file does: commits reach the journal, and every
    // checkpoint fails.
    void setDatabaseReadOnly(bool readOnly);
    // How many writes that refused.
    int refusedAsReadOnly() const;
    // How many syncs a database file itself was given: a checkpoint ends with one.
    int databaseSyncs() const;
};
