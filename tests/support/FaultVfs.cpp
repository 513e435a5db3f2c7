/*
 * This is a SQLite VFS that wraps the default one to inject faults. Each opened file is a
 * FaultFile, and the real file sits right after it in the same block SQLite allocates. Every
 * method forwards to the real file except writes and syncs, which can be refused as disk full or
 * read-only, delayed, or watched through a hook. Constructing FaultVfs registers it as the default
 * VFS, and destroying it restores the one it found. All instances share one file-level state,
 * which both construction and destruction reset.
 */
#include "tests/support/FaultVfs.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <thread>

namespace {

// Switches and counters read by the VFS callbacks. The atomics can be touched from the store's
// checkpoint thread.
struct FaultState {
    sqlite3_vfs* real = nullptr;
    // The store's checkpoint thread writes and syncs beside the test's own thread.
    std::atomic<bool> diskFull{false};
    std::atomic<bool> databaseReadOnly{false};
    std::atomic<int> writes{0};
    std::atomic<int> refusedAsReadOnly{0};
    std::atomic<int> databaseSyncs{0};
    // syncDelay and beforeWrite are plain members, not atomics, so set them while no store thread
    // is writing.
    std::chrono::milliseconds syncDelay{0};
    std::function<void(int)> beforeWrite;
};

FaultState state;

// base must stay first so SQLite's sqlite3_file pointer can be cast to FaultFile. real points just
// past this struct, into space reserved through szOsFile.
struct FaultFile {
    sqlite3_file base;
    sqlite3_file* real;
    // The database file itself, not one of its journals.
    bool database;
};

sqlite3_file* realOf(sqlite3_file* file)
{
    return reinterpret_cast<FaultFile*>(file)->real;
}

// Returns true when the write may go ahead.
bool passWrite()
{
    // The count is taken before the increment, so the hook sees 0 on the first call. Writes and
    // syncs of every file, journals included, pass through here, even while the disk is full.
    const int count = state.writes++;
    if (state.beforeWrite)
        state.beforeWrite(count);
    return !state.diskFull;
}

int faultClose(sqlite3_file* file)
{
    sqlite3_file* real = realOf(file);
    // A file whose real open left pMethods null has nothing to close.
    return real->pMethods != nullptr ? real->pMethods->xClose(real) : SQLITE_OK;
}
int faultRead(sqlite3_file* f, void* b, int n, sqlite3_int64 o)
{
    return realOf(f)->pMethods->xRead(realOf(f), b, n, o);
}
int faultWrite(sqlite3_file* f, const void* b, int n, sqlite3_int64 o)
{
    // The read-only switch covers only the main database file, not its journals. A refused write
    // never reaches passWrite, so it is not counted in writes.
    if (reinterpret_cast<FaultFile*>(f)->database && state.databaseReadOnly) {
        ++state.refusedAsReadOnly;
        return SQLITE_READONLY;
    }
    return passWrite() ? realOf(f)->pMethods->xWrite(realOf(f), b, n, o) : SQLITE_FULL;
}
int faultTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    return realOf(f)->pMethods->xTruncate(realOf(f), size);
}
int faultSync(sqlite3_file* f, int flags)
{
    // A database sync is counted even if it is then refused. The delay applies to the syncs of
    // every file, and each sync also counts as a write.
    if (reinterpret_cast<FaultFile*>(f)->database)
        ++state.databaseSyncs;
    std::this_thread::sleep_for(state.syncDelay);
    return passWrite() ? realOf(f)->pMethods->xSync(realOf(f), flags) : SQLITE_FULL;
}
int faultFileSize(sqlite3_file* f, sqlite3_int64* size)
{
    return realOf(f)->pMethods->xFileSize(realOf(f), size);
}
int faultLock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xLock(realOf(f), level);
}
int faultUnlock(sqlite3_file* f, int level)
{
    return realOf(f)->pMethods->xUnlock(realOf(f), level);
}
int faultCheckReservedLock(sqlite3_file* f, int* out)
{
    return realOf(f)->pMethods->xCheckReservedLock(realOf(f), out);
}
int faultFileControl(sqlite3_file* f, int op, void* arg)
{
    return realOf(f)->pMethods->xFileControl(realOf(f), op, arg);
}
int faultSectorSize(sqlite3_file* f)
{
    return realOf(f)->pMethods->xSectorSize(realOf(f));
}
int faultDeviceCharacteristics(sqlite3_file* f)
{
    return realOf(f)->pMethods->xDeviceCharacteristics(realOf(f));
}
int faultShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out)
{
    return realOf(f)->pMethods->xShmMap(realOf(f), page, size, extend, out);
}
int faultShmLock(sqlite3_file* f, int offset, int n, int flags)
{
    return realOf(f)->pMethods->xShmLock(realOf(f), offset, n, flags);
}
void faultShmBarrier(sqlite3_file* f)
{
    realOf(f)->pMethods->xShmBarrier(realOf(f));
}
int faultShmUnmap(sqlite3_file* f, int deleteFlag)
{
    return realOf(f)->pMethods->xShmUnmap(realOf(f), deleteFlag);
}

// Version 2: no memory-mapped reads, so every byte goes through faultRead.
const sqlite3_io_methods faultMethods = {
    2,
    faultClose,
    faultRead,
    faultWrite,
    faultTruncate,
    faultSync,
    faultFileSize,
    faultLock,
    faultUnlock,
    faultCheckReservedLock,
    faultFileControl,
    faultSectorSize,
    faultDeviceCharacteristics,
    faultShmMap,
    faultShmLock,
    faultShmBarrier,
    faultShmUnmap,
    nullptr,
    nullptr,
};

int faultOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* fault = reinterpret_cast<FaultFile*>(file);
    // The real file goes in the bytes right after the FaultFile, inside the block of szOsFile
    // bytes.
    fault->real = reinterpret_cast<sqlite3_file*>(fault + 1);
    // pMethods is cleared first, so a failed real open can be told apart afterwards.
    fault->real->pMethods = nullptr;
    fault->database = (flags & SQLITE_OPEN_MAIN_DB) != 0;
    const int code = state.real->xOpen(state.real, name, fault->real, flags, outFlags);
    // The fault methods are installed only when the real open installed its own. SQLite then
    // treats a failed open as not open, and faultClose is not reached for it.
    fault->base.pMethods = fault->real->pMethods != nullptr ? &faultMethods : nullptr;
    return code;
}

int faultDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    return state.real->xDelete(state.real, name, syncDir);
}
int faultAccess(sqlite3_vfs*, const char* name, int flags, int* out)
{
    return state.real->xAccess(state.real, name, flags, out);
}
int faultFullPathname(sqlite3_vfs*, const char* name, int n, char* out)
{
    return state.real->xFullPathname(state.real, name, n, out);
}
int faultRandomness(sqlite3_vfs*, int n, char* out)
{
    return state.real->xRandomness(state.real, n, out);
}
int faultSleep(sqlite3_vfs*, int microseconds)
{
    return state.real->xSleep(state.real, microseconds);
}
int faultCurrentTime(sqlite3_vfs*, double* out)
{
    return state.real->xCurrentTime(state.real, out);
}
int faultGetLastError(sqlite3_vfs*, int n, char* out)
{
    return state.real->xGetLastError(state.real, n, out);
}

// Static storage, because SQLite keeps this pointer until it is unregistered.
sqlite3_vfs faultVfs;

void resetState()
{
    state.real = nullptr;
    state.diskFull = false;
    state.databaseReadOnly = false;
    state.writes = 0;
    state.refusedAsReadOnly = 0;
    state.databaseSyncs = 0;
    state.syncDelay = std::chrono::milliseconds(0);
    state.beforeWrite = nullptr;
}

}  // namespace

FaultVfs::FaultVfs()
{
    resetState();
    // The current default is looked up before registering, so it is the VFS every call forwards
    // to.
    state.real = sqlite3_vfs_find(nullptr);
    std::memset(&faultVfs, 0, sizeof faultVfs);
    // Version 1 uses only the fields up to xGetLastError. The later time and system-call hooks
    // stay absent.
    faultVfs.iVersion = 1;
    // Example: if the real VFS needs N bytes per file, each block holds sizeof(FaultFile) + N.
    faultVfs.szOsFile = static_cast<int>(sizeof(FaultFile)) + state.real->szOsFile;
    faultVfs.mxPathname = state.real->mxPathname;
    faultVfs.zName = "zephyrgap-fault";
    faultVfs.xOpen = faultOpen;
    faultVfs.xDelete = faultDelete;
    faultVfs.xAccess = faultAccess;
    faultVfs.xFullPathname = faultFullPathname;
    faultVfs.xDlOpen = nullptr;
    faultVfs.xRandomness = faultRandomness;
    faultVfs.xSleep = faultSleep;
    faultVfs.xCurrentTime = faultCurrentTime;
    faultVfs.xGetLastError = faultGetLastError;
    // The 1 makes this the default, so connections opened without naming a VFS go through it.
    sqlite3_vfs_register(&faultVfs, 1);
}

FaultVfs::~FaultVfs()
{
    sqlite3_vfs_unregister(&faultVfs);
    // The real VFS is registered as the default again rather than leaving SQLite to pick one.
    sqlite3_vfs_register(state.real, 1);
    // Counters, switches and the hook are cleared so they do not carry into the next test.
    resetState();
}

void FaultVfs::setDiskFull(bool full)
{
    state.diskFull = full;
}

void FaultVfs::setSyncDelay(std::chrono::milliseconds delay)
{
    state.syncDelay = delay;
}

void FaultVfs::setBeforeWrite(std::function<void(int count)> hook)
{
    state.beforeWrite = std::move(hook);
}

int FaultVfs::writes() const
{
    // This counts every write and sync that reached passWrite, including ones refused as disk
    // full.
    return state.writes;
}

void FaultVfs::setDatabaseReadOnly(bool readOnly)
{
    state.databaseReadOnly = readOnly;
}

int FaultVfs::refusedAsReadOnly() const
{
    return state.refusedAsReadOnly;
}

int FaultVfs::databaseSyncs() const
{
    return state.databaseSyncs;
}
