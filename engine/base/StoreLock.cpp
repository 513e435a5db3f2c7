#include "engine/base/StoreLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace cocos2d {
namespace {

// The claimed file, kept open for the life of the process: closing it would
// drop the lock.
int claimedFile = -1;
std::string claimedPath;

// The regular file at path, made when missing; -1 when there is none to lock.
int openToLock(const std::string& path)
{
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

}  // namespace

bool claimStoreFile(const std::string& path)
{
    const int fd = openToLock(path);
    if (fd < 0)
        return true;
    if (!lock(fd))
        return false;
    claimedFile = fd;
    claimedPath = path;
    return true;
}

bool claimFreshStoreFile(const std::string& path)
{
    if (claimedFile < 0 || path != claimedPath)
        return true;
    const int fd = openToLock(path);
    if (fd < 0)
        return true;
    // A second lock on the file already held would wait for our own.
    if (sameFile(fd, claimedFile)) {
        ::close(fd);
        return true;
    }
    if (!lock(fd))
        return false;
    ::close(claimedFile);
    claimedFile = fd;
    return true;
}

}  // namespace cocos2d
