#include "engine/base/StoreLock.h"

#include "engine/base/Fnv1a.h"
#include "engine/platform/RegularFile.h"

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace cocos2d {
namespace {

// The claimed folder and file, kept open for the life of the process: closing
// either would drop its lock.
int claimedFolder = -1;
int claimedFile = -1;
// The store both claims were made for.
std::string claimedStore;
// The name the folder's claim is bound under, and the socket that holds it.
std::string claimedName;
int claimedNameSocket = -1;

// The folder as the path reaches it, whether or not it is still there: the
// deepest part that exists resolved (links followed), then the rest as
// written. A link left behind by a deleted folder still says where that folder
// was; a folder deleted together with the only link that reached it is beyond
// reach, as the game's name for it is the folder the link led to.
std::string resolvedFolder(const std::string& folder, int linksLeft = 40)
{
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) != nullptr)
        return resolved;
    const std::string parent = folderOf(folder);
    const std::string name = folder.substr(folder.rfind('/') + 1);
    if (parent == folder)
        return folder;
    if (name.empty())
        return resolvedFolder(parent, linksLeft);
    const ssize_t length = ::readlink(folder.c_str(), resolved, sizeof resolved - 1);
    if (length > 0 && linksLeft > 0) {
        const std::string target(resolved, static_cast<std::size_t>(length));
        return resolvedFolder(target[0] == '/' ? target : parent + "/" + target, linksLeft - 1);
    }
    const std::string above = resolvedFolder(parent, linksLeft);
    return (above == "/" ? "" : above) + "/" + name;
}

// The claim's name for the folder at path: the same for the folder the game
// claimed and for the path after another program deleted the whole folder.
// Names longer than an address holds are shortened to a hash of the folder.
std::string nameOfFolder(const std::string& folder)
{
    const std::string prefix = "zephyrgap-store:";
    const std::string resolved = resolvedFolder(folder);
    if (prefix.size() + resolved.size() < sizeof(sockaddr_un::sun_path))
        return prefix + resolved;
    const std::uint64_t hash = fnv1a(kFnv1aStart, resolved.data(), resolved.size());
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return prefix + "#" + hex;
}

// The folder's claim by name, bound as a socket in the abstract namespace:
// it has no entry in any folder, so another program deleting the data folder
// cannot take it away, and the kernel drops it as the process ends, a kill
// included. Abstract names belong to a network namespace: programs in another
// one (a container) do not meet it, which a desktop game need not care about.
// False when another process holds the name.
bool claimName(const std::string& folder)
{
    const std::string name = nameOfFolder(folder);
    if (claimedNameSocket >= 0 && name == claimedName)
        return true;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return true;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&address), size) != 0) {
        const bool taken = errno == EADDRINUSE;
        ::close(fd);
        return !taken;
    }
    if (claimedNameSocket >= 0)
        ::close(claimedNameSocket);
    claimedNameSocket = fd;
    claimedName = name;
    return true;
}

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
    const std::string folder = folderOf(path);
    if (!claimName(folder) || !moveClaim(claimedFolder, openFolderToLock(folder)))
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
