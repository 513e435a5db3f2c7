#pragma once
// Files the game reads and writes where a user or another program may have
// put anything: only regular files are read or replaced. A FIFO or a device at
// the path would block the open or never end, and a link at the data folder's
// files would send our reads and writes to a file that is not ours.
#include <cstddef>
#include <cstdio>
#include <string>

namespace cocos2d {

enum class LinkRule {
    // Resources may be installed as links into a shared folder.
    Follow,
    // The data folder's own files: a link there is refused.
    Refuse,
};

// Why the path holds something other than a regular file (a link, a FIFO, a
// device, a folder), looked at without following a link; empty when it holds a
// regular file or nothing.
std::string whyNotRegularFile(const std::string& path);

// The same for a SQLite database and each of its journals: SQLite opens them
// itself, following a link and waiting on a FIFO.
std::string whyNotRegularDatabase(const std::string& path);

// The same for one journal of the database at path (suffix "-wal"), said as
// "its journal -wal is a FIFO".
std::string whyNotRegularJournal(const std::string& path, const char* suffix);

// A descriptor open for reading on the regular file at path, never blocking on
// the way; -1 when the file is missing (problem empty) or cannot be read
// (problem says why: a link, a FIFO, a device, a folder, a system error).
int openRegularFile(const std::string& path, LinkRule links, std::string& problem);

// The same as a stdio stream for reading, which the caller closes.
std::FILE* openRegularStream(const std::string& path, LinkRule links, std::string& problem);

// All of a regular file holding at most maxBytes. False when it is missing
// (problem empty) or refused (problem says why).
bool readRegularFile(const std::string& path, LinkRule links, std::size_t maxBytes, std::string& contents,
                     std::string& problem);

// Makes size bytes the whole content of the file at path: written to a new
// file in the same folder, synced, and renamed over the path, so that the path
// holds either what it held before or all of the new bytes, whatever happens
// to the process or the disk. A path holding anything but a regular file is
// left alone. False with the reason in problem; no temporary file is left.
bool replaceFile(const std::string& path, const void* data, std::size_t size, std::string& problem);

// The name of the n-th new file a process writes beside path on the way:
// named after the path, the writing process and the count, as in
// "reminders.json.tmp-4242-0".
std::string temporaryPathFor(const std::string& path, long pid, unsigned n);

// The writing process of a file name made by temporaryPathFor; false for any
// other name.
bool temporaryWriter(const std::string& fileName, long& pid);

// Moves whatever is at path (a damaged file) to a new name beside it:
// path + ".damaged-<seconds since 1970>", with ".1", ".2", ... added when that
// name is taken, so that no earlier file kept aside is ever written over. The
// new name, or "" with the reason in problem.
std::string setFileAside(const std::string& path, std::string& problem);

// mkdir -p, each new folder readable by its owner only; true when the folder
// exists afterwards.
bool makeFolders(const std::string& path);

// The folder that holds path: "." for a bare name, "/" for one at the root.
std::string folderOf(const std::string& path);

}  // namespace cocos2d
