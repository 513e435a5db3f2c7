#include "engine/platform/TemporaryFiles.h"

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace cocos2d {
namespace {

// A process that kill(2) cannot find is gone; one it may not signal (another
// user's) is running.
bool isRunning(long pid)
{
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

// Every look and removal goes through the folder's own descriptor: another
// program may swap a name in the folder for a link at any moment, and a path
// resolved a second time could lead out of the data folder.
bool isStale(int folder, const std::string& name, long pid, std::time_t now)
{
    struct stat status {};
    if (::fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode))
        return false;
    return !isRunning(pid) || now - status.st_mtime > kStaleTemporaryAge;
}

// The names in the folder open at the descriptor (which stays open).
std::vector<std::string> namesIn(int folder)
{
    std::vector<std::string> names;
    const int listingFd = ::fcntl(folder, F_DUPFD_CLOEXEC, 0);
    DIR* listing = listingFd < 0 ? nullptr : ::fdopendir(listingFd);
    if (!listing) {
        if (listingFd >= 0)
            ::close(listingFd);
        return names;
    }
    // The copy shares the descriptor's place in the listing, which an earlier listing left at its end.
    ::rewinddir(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(listing);
    return names;
}

int removeStaleIn(int folder, std::time_t now)
{
    int removed = 0;
    for (const std::string& name : namesIn(folder)) {
        long pid = 0;
        if (temporaryWriter(name, pid) && isStale(folder, name, pid, now) && ::unlinkat(folder, name.c_str(), 0) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace

int removeStaleTemporaries(const std::string& folder, std::time_t now)
{
    // The data folder itself is where the player put it, a link included.
    const int top = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (top < 0)
        return 0;
    int removed = removeStaleIn(top, now);
    for (const std::string& name : namesIn(top)) {
        // Only a real folder opens: never a link to one, never a FIFO waited on.
        const int inner = ::openat(top, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (inner < 0)
            continue;
        removed += removeStaleIn(inner, now);
        ::close(inner);
    }
    ::close(top);
    if (removed > 0)
        log("removed %d temporary files that interrupted writes left in %s", removed, folder.c_str());
    return removed;
}

}  // namespace cocos2d
