#include "engine/base/StoreFile.h"

#include "engine/base/Log.h"
#include "engine/base/StoreCheckpointer.h"
#include "engine/base/StoreLock.h"
#include "engine/platform/RegularFile.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cocos2d {
namespace {

// A lock, a full disk or a folder being remounted may pass: a few tries, a
// quarter of a second apart, each waiting up to a second for a lock.
constexpr int openAttempts = 3;
constexpr useconds_t retryPauseMicroseconds = 250000;
constexpr int busyTimeoutMilliseconds = 1000;
// A database whose table is not the store's (other columns, say): no write
// can ever reach it, so it is damage like a broken file. An extended code of
// our own, which SQLite never returns.
constexpr int otherTable = SQLITE_CORRUPT | (200 << 8);
// Every file the store opens by name: a link put at the path is never followed.
constexpr int openFlags = SQLITE_OPEN_NOFOLLOW;

bool isDamage(int code)
{
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Why a store is set aside, for the log.
const char* whyDamaged(int code)
{
    return code == otherTable ? "holds a table of other columns" : "is damaged";
}

int execute(sqlite3* db, const char* sql)
{
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

std::string describe(int code)
{
    switch (code & 0xff) {
    case SQLITE_FULL: return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return "another program holds it locked";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH: return "it is read-only";
    case SQLITE_CANTOPEN: return "it cannot be opened";
    case SQLITE_IOERR: return "the disk reports an error";
    default: return sqlite3_errstr(code);
    }
}

// The store as an immutable URI, for a WAL store in a folder where SQLite may
// not make its shared-memory file.
std::string immutableUri(const std::string& path)
{
    std::string uri = "file:";
    for (const char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

void makePrivate(int fd)
{
    struct stat status {};
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode))
        fchmod(fd, 0600);
    ::close(fd);
}

// Makes the file ourselves so that it is the owner's alone from the start;
// SQLite gives its journal files the same permissions. A store the owner may
// write again (after a read-only spell) gets writable journals too: SQLite
// made them read-only like the store, and would open the store read-only for them.
void createPrivately(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    makePrivate(fd);
    for (const char* suffix : {"-wal", "-shm"}) {
        const int journal = ::open((path + suffix).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (journal >= 0)
            makePrivate(journal);
    }
}

// Anything at the path, a link to nothing included.
bool exists(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool isEmptyFile(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size == 0;
}

}  // namespace

StoreFile::StoreFile(std::string path) : _path(std::move(path)), _identity(_path) {}

StoreFile::~StoreFile()
{
    close();
}

StoreAccess StoreFile::open()
{
    // A link, a FIFO, a folder or a device in the store's place is never
    // opened: renamed aside (a link as itself, never what it reaches), it
    // leaves the path to a fresh store.
    const std::string notAFile = whyNotRegularFile(_path);
    if (!notAFile.empty())
        setAside("is not a file (" + notAFile + ")");
    setJournalsAside("");
    _problem = whyNotRegularDatabase(_path);
    if (!_problem.empty())
        return _access = StoreAccess::Unavailable;
    int code = SQLITE_OK;
    for (int attempt = 0; attempt < openAttempts; ++attempt) {
        if (attempt > 0)
            usleep(retryPauseMicroseconds);
        code = openWritable();
        if (code == SQLITE_OK)
            break;
        if (isDamage(code)) {
            setAside(whyDamaged(code));
            code = openWritable();
            break;
        }
    }
    if (code == SQLITE_OK) {
        _problem.clear();
        _access = StoreAccess::Writable;
    } else {
        noteFailure(code);
        _access = openReadOnly() == SQLITE_OK ? StoreAccess::ReadOnly : StoreAccess::Unavailable;
    }
    loadValues();
    return _access;
}

int StoreFile::openWritable()
{
    close();
    createPrivately(_path);
    int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | openFlags, nullptr);
    if (code == SQLITE_OK)
        code = configure();
    // SQLite quietly opens a file it may not write for reading only.
    if (code == SQLITE_OK && sqlite3_db_readonly(_db, "main") == 1)
        code = SQLITE_READONLY;
    if (code == SQLITE_OK)
        code = prepareStatements();
    if (code == SQLITE_OK) {
        _identity.take();
        startCheckpoints();
    }
    if (code != SQLITE_OK)
        close();
    return code;
}

int StoreFile::openReadOnly()
{
    close();
    int code = sqlite3_open_v2(_path.c_str(), &_db, SQLITE_OPEN_READONLY | openFlags, nullptr);
    if (code == SQLITE_OK)
        code = execute(_db, "SELECT count(*) FROM sqlite_master");
    if (code != SQLITE_OK) {
        close();
        code = sqlite3_open_v2(immutableUri(_path).c_str(), &_db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | openFlags,
                               nullptr);
        if (code == SQLITE_OK)
            code = execute(_db, "SELECT count(*) FROM sqlite_master");
    }
    if (code != SQLITE_OK)
        close();
    return code;
}

void StoreFile::loadValues()
{
    _values.clear();
    sqlite3_stmt* all = nullptr;
    // A store without its table is readable and holds nothing.
    if (_db != nullptr &&
        sqlite3_prepare_v2(_db, "SELECT key, value FROM data WHERE key IS NOT NULL", -1, &all, nullptr) == SQLITE_OK) {
        while (sqlite3_step(all) == SQLITE_ROW) {
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(all, 0));
            const auto* value = reinterpret_cast<const char*>(sqlite3_column_text(all, 1));
            if (key != nullptr)
                _values[key].assign(value != nullptr ? value : "", static_cast<size_t>(sqlite3_column_bytes(all, 1)));
        }
    }
    sqlite3_finalize(all);
}

bool StoreFile::holdsRows()
{
    sqlite3_stmt* any = nullptr;
    const bool holds =
        sqlite3_prepare_v2(_db, "SELECT 1 FROM data WHERE key IS NOT NULL LIMIT 1", -1, &any, nullptr) == SQLITE_OK &&
        sqlite3_step(any) == SQLITE_ROW;
    sqlite3_finalize(any);
    return holds;
}

int StoreFile::configure()
{
    sqlite3_extended_result_codes(_db, 1);
    sqlite3_busy_timeout(_db, busyTimeoutMilliseconds);
    // WAL with NORMAL sync: a commit survives the process being killed at any
    // moment, and a power cut loses at most the last commits, never the store.
    // Frequent small checkpoints, run by the checkpoint thread, keep the journal
    // short, so that opening after a kill has little to replay.
    for (const char* setting :
         {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", "PRAGMA wal_autocheckpoint=0",
          "PRAGMA journal_size_limit=1048576",
          "CREATE TABLE IF NOT EXISTS data(key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL)"}) {
        const int code = execute(_db, setting);
        if (code != SQLITE_OK)
            return code;
    }
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(_db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
        code = sqlite3_step(check);
        const unsigned char* verdict = code == SQLITE_ROW ? sqlite3_column_text(check, 0) : nullptr;
        if (code == SQLITE_ROW) {
            code = verdict != nullptr && std::strcmp(reinterpret_cast<const char*>(verdict), "ok") == 0
                       ? SQLITE_OK
                       : SQLITE_CORRUPT;
        }
    }
    sqlite3_finalize(check);
    if (code == SQLITE_OK && !hasStoreTable())
        code = otherTable;
    return code;
}

bool StoreFile::hasStoreTable()
{
    sqlite3_stmt* columns = nullptr;
    std::string found;
    if (sqlite3_prepare_v2(_db, "SELECT name, pk FROM pragma_table_info('data') ORDER BY cid", -1, &columns, nullptr) ==
        SQLITE_OK) {
        while (sqlite3_step(columns) == SQLITE_ROW) {
            const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(columns, 0));
            found += std::string(name != nullptr ? name : "") + (sqlite3_column_int(columns, 1) != 0 ? "*" : "") + ",";
        }
    }
    sqlite3_finalize(columns);
    return found == "key*,value,";
}

int StoreFile::prepareStatements()
{
    return sqlite3_prepare_v2(_db, "INSERT OR REPLACE INTO data(key, value) VALUES(?1, ?2)", -1, &_upsert, nullptr);
}

void StoreFile::startCheckpoints()
{
    _checkpointer = std::make_unique<StoreCheckpointer>(_path, _identity);
    sqlite3_wal_hook(
        _db,
        [](void* checkpointer, sqlite3*, const char*, int pages) {
            static_cast<StoreCheckpointer*>(checkpointer)->committed(pages);
            return SQLITE_OK;
        },
        _checkpointer.get());
}

void StoreFile::close()
{
    // The checkpoint thread lets go of the file before it may be moved aside.
    _checkpointer.reset();
    sqlite3_finalize(_upsert);
    _upsert = nullptr;
    if (_db != nullptr)
        sqlite3_close(_db);
    _db = nullptr;
}

void StoreFile::setAside(const std::string& why)
{
    close();
    _rewriteAll = true;
    std::string problem;
    const std::string aside = setFileAside(_path, problem);
    const bool moved = !aside.empty();
    // The claim went aside with the damaged file: the fresh one at the path is
    // this copy's too. The journal belongs to the damaged store: kept beside it.
    if (moved) {
        for (const char* suffix : {"-wal", "-shm"})
            std::rename((_path + suffix).c_str(), (aside + suffix).c_str());
        claimFreshStoreFile(_path);
    }
    if (moved)
        log("UserDefault: store %s %s; kept as %s; started a fresh store", _path.c_str(), why.c_str(), aside.c_str());
    else
        log("UserDefault: store %s %s; it could not be moved aside (%s)", _path.c_str(), why.c_str(), problem.c_str());
}

bool StoreFile::read(const char* key, std::string& text) const
{
    if (key == nullptr)
        return false;
    const auto value = _values.find(key);
    if (value == _values.end())
        return false;
    text = value->second;
    return true;
}

void StoreFile::leaveTakenFile(const std::string& change)
{
    // The journal holds nothing the values here lack; copied into the file at
    // the path as the store closes, it would damage whatever is there now.
    sqlite3_db_config(_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    close();
    _access = StoreAccess::Unavailable;
    _rewriteAll = true;
    // Whatever another program left at the path is its own: kept, as a damaged
    // store is, unless there is nothing in it. A link or a FIFO is renamed as
    // itself, never opened nor followed.
    const std::string notAFile = whyNotRegularFile(_path);
    const std::string what = notAFile.empty() ? change : change + " (" + notAFile + ")";
    std::string kept;
    if (isEmptyFile(_path)) {
        ::unlink(_path.c_str());
    } else if (exists(_path)) {
        std::string problem;
        kept = setFileAside(_path, problem);
        if (kept.empty())
            kept = "it could not be moved aside (" + problem + ")";
    }
    for (const char* suffix : {"-wal", "-shm"})
        ::unlink((_path + suffix).c_str());
    // Claimed at once, the path leaves the save tool no moment to write there
    // unseen before the fresh store opens (which claims it again if this fails).
    claimFreshStoreFile(_path);
    log("UserDefault: store %s %s%s%s; every value is written to a fresh store", _path.c_str(), what.c_str(),
        kept.empty() ? "" : "; what was there is kept as ", kept.c_str());
}

bool StoreFile::setJournalsAside(const char* then)
{
    std::string found;
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string notAFile = whyNotRegularJournal(_path, suffix);
        if (notAFile.empty())
            continue;
        std::string problem;
        const std::string aside = setFileAside(_path + suffix, problem);
        found += "; " + notAFile +
                 (aside.empty() ? ", and could not be moved aside (" + problem + ")" : ", kept as " + aside);
    }
    if (found.empty())
        return false;
    log("UserDefault: store %s%s%s", _path.c_str(), found.c_str(), then);
    return true;
}

int StoreFile::openFresh()
{
    // Another program may have taken the whole data folder away with the file.
    const std::size_t slash = _path.rfind('/');
    if (slash != std::string::npos && slash > 0)
        makeFolders(_path.substr(0, slash));
    setJournalsAside("");
    if (!whyNotRegularDatabase(_path).empty())
        return SQLITE_CANTOPEN;
    if (!claimFreshStoreFile(_path))
        return SQLITE_BUSY;
    const int code = openWritable();
    if (code == SQLITE_OK)
        _access = StoreAccess::Writable;
    return code;
}

bool StoreFile::reopen()
{
    const bool couldRead = _access == StoreAccess::ReadOnly;
    setJournalsAside("");
    const std::string refusal = whyNotRegularDatabase(_path);
    int code = refusal.empty() ? openWritable() : SQLITE_CANTOPEN;
    // Values made without the store's own would overwrite progress this run never saw.
    if (code == SQLITE_OK && !couldRead && holdsRows()) {
        close();
        _reopenable = false;
        _problem = "it holds progress this run could not read";
        return false;
    }
    if (code == SQLITE_OK) {
        _access = StoreAccess::Writable;
        return true;
    }
    if (refusal.empty())
        noteFailure(code);
    else
        _problem = refusal;
    // Read on as before.
    if (couldRead && openReadOnly() != SQLITE_OK)
        _access = StoreAccess::Unavailable;
    return false;
}

bool StoreFile::write(const Entries& entries)
{
    if (_access == StoreAccess::Writable) {
        const std::string change = _identity.change();
        if (!change.empty()) {
            leaveTakenFile(change);
        } else if (setJournalsAside("; every value is written to the store again")) {
            // The store's own journal, which it holds open, is folded into the
            // file as it closes; it opens again with a journal of its own.
            close();
            _access = StoreAccess::Unavailable;
            _rewriteAll = true;
        }
    }
    int code = SQLITE_OK;
    if (_access != StoreAccess::Writable && _rewriteAll) {
        code = openFresh();
    } else if (_access != StoreAccess::Writable && (!_reopenable || !reopen())) {
        return false;
    }
    if (code == SQLITE_OK && (!entries.empty() || _rewriteAll))
        code = writeAll(_rewriteAll ? withEveryValue(entries) : entries);
    // Another program may have changed the table under the store.
    if ((code & 0xff) == SQLITE_ERROR && _db != nullptr && !hasStoreTable())
        code = otherTable;
    if (isDamage(code)) {
        setAside(whyDamaged(code));
        code = openWritable();
        if (code == SQLITE_OK) {
            _access = StoreAccess::Writable;
            code = writeAll(withEveryValue(entries));
        }
    }
    if (code != SQLITE_OK) {
        noteFailure(code);
        return false;
    }
    _problem.clear();
    _rewriteAll = false;
    for (const auto& entry : entries)
        _values[entry.first] = entry.second;
    return true;
}

StoreFile::Entries StoreFile::withEveryValue(const Entries& entries) const
{
    Entries all(_values.begin(), _values.end());
    all.insert(all.end(), entries.begin(), entries.end());
    return all;
}

int StoreFile::writeAll(const Entries& entries)
{
    if (_upsert == nullptr)
        return SQLITE_MISUSE;
    int code = execute(_db, "BEGIN IMMEDIATE");
    for (auto entry = entries.begin(); code == SQLITE_OK && entry != entries.end(); ++entry) {
        sqlite3_bind_text(_upsert, 1, entry->first.data(), static_cast<int>(entry->first.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(_upsert, 2, entry->second.data(), static_cast<int>(entry->second.size()), SQLITE_TRANSIENT);
        code = sqlite3_step(_upsert);
        if (code == SQLITE_DONE)
            code = SQLITE_OK;
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
    }
    if (code == SQLITE_OK)
        code = execute(_db, "COMMIT");
    if (code != SQLITE_OK && sqlite3_get_autocommit(_db) == 0)
        execute(_db, "ROLLBACK");
    return code;
}

void StoreFile::noteFailure(int code)
{
    _problem = describe(code);
}

std::vector<std::string> StoreFile::keys() const
{
    std::vector<std::string> keys;
    for (const auto& value : _values)
        keys.push_back(value.first);
    return keys;
}

}  // namespace cocos2d
