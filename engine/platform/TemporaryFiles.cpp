#include "engine/platform/TemporaryFiles.h"

#include "engine/base/Log.h"
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <dirent.h>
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

bool isStale(const std::string& path, long pid, std::time_t now)
{
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return false;
    return !isRunning(pid) || now - status.st_mtime > kStaleTemporaryAge;
}

// The names in a folder, with whether each is a real folder (not a link to one).
struct Entry {
    std::string name;
    bool isFolder;
};

std::vector<Entry> entriesOf(const std::string& folder)
{
    std::vector<Entry> entries;
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return entries;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        struct stat status {};
        const bool isFolder = ::lstat((folder + "/" + name).c_str(), &status) == 0 && S_ISDIR(status.st_mode);
        entries.push_back({name, isFolder});
    }
    ::closedir(listing);
    return entries;
}

int removeStaleIn(const std::string& folder, std::time_t now)
{
    int removed = 0;
    for (const Entry& entry : entriesOf(folder)) {
        long pid = 0;
        const std::string path = folder + "/" + entry.name;
        if (!entry.isFolder && temporaryWriter(entry.name, pid) && isStale(path, pid, now) &&
            ::unlink(path.c_str()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace

int removeStaleTemporaries(const std::string& folder, std::time_t now)
{
    int removed = removeStaleIn(folder, now);
    for (const Entry& entry : entriesOf(folder))
        if (entry.isFolder)
            removed += removeStaleIn(folder + "/" + entry.name, now);
    if (removed > 0)
        log("removed %d temporary files that interrupted writes left in %s", removed, folder.c_str());
    return removed;
}

}  // namespace cocos2d
