/*
 * Reads and writes files in places anything may sit, touching only regular files. Reads go through
 * openRegularFile, which opens without blocking and checks the opened descriptor before trusting
 * it. Writes go through replaceFile: a private temporary created exclusively beside the target,
 * written, synced, renamed over the path, then the folder synced. Temporary names carry the
 * writer's pid and a counter that temporaryWriter parses back; setFileAside moves a damaged file
 * to a dated name without overwriting anything.
 */
#include "engine/platform/RegularFile.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>

namespace cocos2d {
namespace {

// Both building and recognising temporary names use this mark, so the two stay in step.
const char kTemporaryMark[] = ".tmp-";

bool isDecimal(const std::string& text)
{
    // At most 18 digits, which always stay below the largest 64-bit long, so strtol later cannot
    // overflow.
    if (text.empty() || text.size() > 18)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::string whyNotRegular(mode_t mode)
{
    if (S_ISLNK(mode))
        return "it is a symbolic link";
    if (S_ISDIR(mode))
        return "it is a folder";
    if (S_ISFIFO(mode))
        return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "it is a device";
    if (S_ISSOCK(mode))
        return "it is a socket";
    return "it is not a regular file";
}

std::string systemError(int number)
{
    return std::strerror(number);
}

// Partial writes continue from where they stopped and an interrupted write is retried; a write of
// 0 is made an EIO error so the caller's errno has a reason.
bool writeAll(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = EIO;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// The rename reaches the disk with the folder's own entry.
void syncFolder(const std::string& path)
{
    // Best effort: a folder that cannot be opened is skipped and the replacement still counts as
    // done.
    const int folder = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return;
    ::fsync(folder);
    ::close(folder);
}

// A new file beside path that no other name reaches; -1 with errno set.
int createTemporary(const std::string& path, std::string& temporary)
{
    // The counter is shared across threads; with the pid it makes each name new. O_EXCL and
    // O_NOFOLLOW refuse anything already at the name, a link included; only EEXIST moves on to the
    // next name, and after 100 taken names errno is still EEXIST.
    static std::atomic<unsigned> made{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryPathFor(path, ::getpid(), made++);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    return -1;
}

// Renames from to to unless to exists, never writing over it: 0, or -1 with errno set.
int renameWithoutReplacing(const char* from, const char* to)
{
    // RENAME_NOREPLACE fails with EEXIST when to is taken; only a missing flag falls through to
    // the link route.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // A file system (or kernel) without the flag: a second name fails on a
    // taken one just the same. Both names left means nothing was moved.
    if (::link(from, to) != 0)
        return -1;
    // Once from is gone, to is the file's only name and the move is done; if from cannot be
    // removed, to is removed and the first errno restored.
    if (::unlink(from) == 0)
        return 0;
    const int failure = errno;
    ::unlink(to);
    errno = failure;
    return -1;
}

}  // namespace

std::string folderOf(const std::string& path)
{
    // "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string whyNotRegularFile(const std::string& path)
{
    struct stat status {};
    // lstat looks at a link itself; a missing path fails lstat and counts as no problem.
    if (::lstat(path.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return "";
    return whyNotRegular(status.st_mode);
}

std::string whyNotRegularDatabase(const std::string& path)
{
    const std::string why = whyNotRegularFile(path);
    if (!why.empty())
        return why;
    // The database file comes first, then each journal in turn, and the first problem found is the
    // one reported.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        const std::string journal = whyNotRegularJournal(path, suffix);
        if (!journal.empty())
            return journal;
    }
    return "";
}

std::string whyNotRegularJournal(const std::string& path, const char* suffix)
{
    const std::string why = whyNotRegularFile(path + suffix);
    // "it is a FIFO" -> "its journal -wal is a FIFO"
    return why.empty() ? "" : std::string("its journal ") + suffix + why.substr(2);
}

int openRegularFile(const std::string& path, LinkRule links, std::string& problem)
{
    problem.clear();
    // O_NONBLOCK keeps a FIFO without a writer from holding up the open; under Refuse a link in
    // the last component fails the open.
    const int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == LinkRule::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    // Missing paths (ENOENT, ENOTDIR) leave problem empty, which is how callers tell missing from
    // refused.
    if (fd < 0) {
        // O_NOFOLLOW answers a link with ELOOP; so does a loop of links.
        if (errno == ELOOP)
            problem = whyNotRegular(S_IFLNK);
        else if (errno == EISDIR)
            problem = whyNotRegular(S_IFDIR);
        else if (errno != ENOENT && errno != ENOTDIR)
            problem = systemError(errno);
        return -1;
    }
    struct stat status {};
    // Checked on the opened descriptor, so what is judged is what was opened, even if the name
    // changed meanwhile.
    if (::fstat(fd, &status) != 0)
        problem = systemError(errno);
    else if (!S_ISREG(status.st_mode))
        problem = whyNotRegular(status.st_mode);
    if (!problem.empty()) {
        ::close(fd);
        return -1;
    }
    // Reads of a regular file never block; the flag only kept the open from waiting.
    ::fcntl(fd, F_SETFL, O_RDONLY);
    return fd;
}

std::FILE* openRegularStream(const std::string& path, LinkRule links, std::string& problem)
{
    const int fd = openRegularFile(path, links, problem);
    if (fd < 0)
        return nullptr;
    // On success the stream owns the descriptor; on failure it is closed here.
    std::FILE* stream = ::fdopen(fd, "rb");
    if (stream == nullptr) {
        problem = systemError(errno);
        ::close(fd);
    }
    return stream;
}

bool readRegularFile(const std::string& path, LinkRule links, std::size_t maxBytes, std::string& contents,
                     std::string& problem)
{
    contents.clear();
    const int fd = openRegularFile(path, links, problem);
    if (fd < 0)
        return false;
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            problem = systemError(errno);
        if (got <= 0)
            break;
        // Checked before appending, so contents never pass maxBytes: with a 100000 limit, two full
        // 65536-byte reads reach 131072 and are refused.
        if (contents.size() + static_cast<std::size_t>(got) > maxBytes) {
            problem = "it holds more than " + std::to_string(maxBytes) + " bytes";
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    // A failed read hands back no partial content.
    if (!problem.empty())
        contents.clear();
    return problem.empty();
}

bool replaceFile(const std::string& path, const void* data, std::size_t size, std::string& problem)
{
    problem.clear();
    problem = whyNotRegularFile(path);
    if (!problem.empty())
        return false;
    struct stat existing {};
    // The old file's permission bits are carried over; a new file keeps the 0600 of its temporary.
    const bool exists = ::lstat(path.c_str(), &existing) == 0;
    std::string temporary;
    const int fd = createTemporary(path, temporary);
    if (fd < 0) {
        problem = systemError(errno);
        return false;
    }
    bool written = writeAll(fd, static_cast<const unsigned char*>(data), size) &&
                   (!exists || ::fchmod(fd, existing.st_mode & 07777) == 0) && ::fsync(fd) == 0;
    if (!written)
        problem = systemError(errno);
    // A close error counts only when nothing failed before, keeping the first reason.
    if (::close(fd) != 0 && written) {
        written = false;
        problem = systemError(errno);
    }
    // The temporary sits in the same folder, so rename swaps the whole file in one step.
    if (written && std::rename(temporary.c_str(), path.c_str()) != 0) {
        written = false;
        problem = systemError(errno);
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(path);
    return true;
}

std::string temporaryPathFor(const std::string& path, long pid, unsigned n)
{
    return path + kTemporaryMark + std::to_string(pid) + "-" + std::to_string(n);
}

bool temporaryWriter(const std::string& fileName, long& pid)
{
    const std::size_t mark = fileName.rfind(kTemporaryMark);
    // A mark at the start has no path before it and is refused; rfind uses the last mark in the
    // name.
    if (mark == std::string::npos || mark == 0)
        return false;
    // sizeof counts the terminating zero, hence the −1.
    const std::string numbers = fileName.substr(mark + sizeof kTemporaryMark - 1);
    const std::size_t dash = numbers.find('-');
    // Both the pid and the count must be all digits: "save.tmp-12-3a" is refused.
    if (dash == std::string::npos || !isDecimal(numbers.substr(0, dash)) || !isDecimal(numbers.substr(dash + 1)))
        return false;
    pid = std::strtol(numbers.substr(0, dash).c_str(), nullptr, 10);
    return true;
}

std::string setFileAside(const std::string& path, std::string& problem)
{
    problem.clear();
    // In seconds, so a second file set aside in the same second gets ".1".
    const std::string stamp = path + ".damaged-" + std::to_string(static_cast<long long>(std::time(nullptr)));
    // Another program could take names as fast as they are tried: the count stops somewhere.
    for (int n = 0; n < 1000; ++n) {
        const std::string aside = n == 0 ? stamp : stamp + "." + std::to_string(n);
        // Only EEXIST tries the next name; any other error ends the attempt.
        if (renameWithoutReplacing(path.c_str(), aside.c_str()) == 0)
            return aside;
        if (errno != EEXIST) {
            problem = systemError(errno);
            return "";
        }
    }
    problem = "every name beside it is taken";
    return "";
}

bool makeFolders(const std::string& path)
{
    std::string partial;
    std::stringstream parts(path);
    std::string part;
    // An absolute path keeps its leading slash; empty parts from "//" or a trailing slash are
    // skipped.
    if (!path.empty() && path[0] == '/')
        partial = "/";
    while (std::getline(parts, part, '/')) {
        if (part.empty())
            continue;
        partial += part + "/";
        // EEXIST is accepted even when the name is not a folder; the final stat decides. Folders
        // that already exist keep their own mode.
        if (::mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST)
            return false;
    }
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace cocos2d
