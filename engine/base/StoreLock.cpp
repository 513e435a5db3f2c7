#include "engine/base/StoreLock.h"

#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cocos2d {
namespace {

// The claimed folder and file, kept open for the life of the process: closing
// either would drop its lock.
int claimedFolder = -1;
int claimedFile = -1;
// The store both claims were made for.
std::string claimedStore;

// The folder at path; -1 when there is none. The data folder itself may be
// reached through a link: the lock is on the folder it reaches.
int openFolderToLock(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

// The regular file at path, made when missing; -1 when there is none to lock.
// Whatever else is there (a FIFO, a link) is looked at, never opened; should
// one appear in between, the open neither waits nor follows it.
int openFileToLock(const std::string& path)
{
    if (!whyNotRegularFile(path).empty())
        return -1;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// SQLite's own locks are fcntl locks, which an flock never meets.
bool lock(int fd)
{
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    ::close(fd);
    return false;
}

bool sameFile(int a, int b)
{
    struct stat first {
    }, second{};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
}

// The claim moves to what fd reaches, unless it holds that already (a second
// lock on it would wait for our own). True when this process holds it, or
// when there is nothing to lock.
bool moveClaim(int& claim, int fd)
{
    if (fd < 0)
        return true;
    if (claim >= 0 && sameFile(fd, claim)) {
        ::close(fd);
        return true;
    }
    if (!lock(fd))
        return false;
    if (claim >= 0)
        ::close(claim);
    claim = fd;
    return true;
}

}  // namespace

StoreClaim claimStore(const std::string& path)
{
    if (!moveClaim(claimedFolder, openFolderToLock(folderOf(path))))
        return StoreClaim::FolderTaken;
    if (!moveClaim(claimedFile, openFileToLock(path)))
        return StoreClaim::FileTaken;
    claimedStore = path;
    return StoreClaim::Held;
}

bool claimFreshStoreFile(const std::string& path)
{
    if (path != claimedStore)
        return true;
    return moveClaim(claimedFolder, openFolderToLock(folderOf(path))) && moveClaim(claimedFile, openFileToLock(path));
}

}  // namespace cocos2d
