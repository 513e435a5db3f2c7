#include "platform/desktop/SingleCopyLock.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Kept open for the life of the process: closing it would drop the lock.
bool claim(int fd)
{
    if (fd < 0)
        return true;
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
        return true;
    close(fd);
    return false;
}

}  // namespace

bool claimDataFolder(const std::string& folder)
{
    return claim(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

bool claimStoreFile(const std::string& path)
{
    // SQLite's own locks are fcntl locks, which an flock never meets.
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    struct stat status {};
    if (fd >= 0 && (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode))) {
        close(fd);
        return true;
    }
    return claim(fd);
}
