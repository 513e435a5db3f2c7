#pragma once

#include "engine/base/StoreIdentity.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace cocos2d {

class StoreCheckpointer;

// How far the store file could be opened.
enum class StoreAccess {
    Writable,
    // Readable, but nothing can be written (read-only file or folder, full disk
    // at the first write of the open, a lock that outlasted every retry).
    ReadOnly,
    // Neither: values live in memory only.
    Unavailable,
};

// One SQLite file of key -> text. Only a file that SQLite itself reports as
// not a database or corrupt, one whose table is not the store's, or one
// another program put in the store's place, is moved aside for a fresh one; a
// healthy file that cannot be opened for writing right now (disk full, locked,
// read-only, permissions) is retried, then read as far as it can be, and never
// renamed. A link, a FIFO, a folder or a device at the store's path is neither
// read nor written: it is renamed aside, as itself, for a fresh store. One at
// a journal's path is renamed aside too, and the store goes on with every value.
//
// Every value read at the open and written since is held in memory too, and
// reads are answered from there: when another program deletes, empties or
// replaces the file while the game runs, the next commit finds it and writes
// every value into a fresh file at the path.
class StoreFile
{
public:
    using Entries = std::vector<std::pair<std::string, std::string>>;

    explicit StoreFile(std::string path);
    ~StoreFile();
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    StoreAccess open();
    StoreAccess access() const { return _access; }
    // Why the store cannot be written, for the log and the player; empty when it can.
    const std::string& problem() const { return _problem; }
    const std::string& path() const { return _path; }

    // True when the key holds a value.
    bool read(const char* key, std::string& text) const;
    // Writes every entry in order in one transaction: all of them or none reach
    // the file. False (and the problem set) when they could not be written. A
    // store that could not be opened for writing is tried again first, as a
    // failed write is at the next one: a lock, a full disk or a read-only mount
    // at launch may have passed. A file that is no longer the store's (gone,
    // emptied, replaced) is left for a fresh one that takes every value with
    // the entries, in the same transaction; so does a file found damaged. With
    // no entries, only that look is made.
    bool write(const Entries& entries);
    // Every key that holds a value, sorted; rows without a key are skipped.
    std::vector<std::string> keys() const;

private:
    int openWritable();
    // True when the store now takes writes.
    bool reopen();
    // Another program took the file away: what is at the path now is moved
    // aside (removed when empty), the old journal dropped, and the store closed
    // for a fresh file.
    void leaveTakenFile(const std::string& change);
    // A fresh file at the path, claimed as the old one was.
    int openFresh();
    // Renames aside, as it is, whatever is at a journal's path and is not a
    // file; then (for the log line) says what the store does next. True when
    // anything was there.
    bool setJournalsAside(const char* then);
    // The values of the file just opened, held for reads.
    void loadValues();
    // Whether the file just opened holds any value.
    bool holdsRows();
    int openReadOnly();
    // Sets up the file just opened; otherTable when its table is not the store's.
    int configure();
    // Whether the table is the store's own: a key that is the whole primary key, and a value.
    bool hasStoreTable();
    // Checkpoints from now on run on their own thread, never in a commit.
    void startCheckpoints();
    int prepareStatements();
    void close();
    // Moves a damaged store and its journal aside, never over an earlier one;
    // why is for the log ("is damaged").
    void setAside(const std::string& why);
    // Every value held with the entries after them: a fresh file takes them all.
    Entries withEveryValue(const Entries& entries) const;
    int writeAll(const Entries& entries);
    void noteFailure(int code);

    std::string _path;
    sqlite3* _db = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    // What the store holds, as read at the open and written since.
    std::map<std::string, std::string> _values;
    // True while the file at the path lacks values held here: a fresh file
    // after one was damaged or taken away.
    bool _rewriteAll = false;
    StoreAccess _access = StoreAccess::Unavailable;
    // False once the store is known to hold progress this run could not read.
    bool _reopenable = true;
    std::string _problem;
    StoreIdentity _identity;
    // Present while the store is open for writing.
    std::unique_ptr<StoreCheckpointer> _checkpointer;
};

}  // namespace cocos2d
