#include "engine/base/StoreIdentity.h"

#include "engine/base/Fnv1a.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace cocos2d {
namespace {

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

bool sameFile(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// FNV-1a over every byte of the file fd reaches; false when it cannot be read.
bool digestOf(int fd, std::uint64_t& digest)
{
    std::uint64_t hash = kFnv1aStart;
    unsigned char buffer[16384];
    off_t offset = 0;
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            digest = hash;
            return got == 0;
        }
        hash = fnv1a(hash, buffer, static_cast<std::size_t>(got));
        offset += got;
    }
}

// Every store file begins with SQLite's own header.
bool beginsAsStore(int fd)
{
    static const char header[] = "SQLite format 3";
    char start[sizeof header] = {};
    return ::pread(fd, start, sizeof start, 0) == static_cast<ssize_t>(sizeof start) &&
           std::memcmp(start, header, sizeof header) == 0;
}

// One look at the path, compared with the file as the store took it.
struct Look {
    // What became of the file, for the log; empty while it is the store's.
    std::string change;
    // The look compared the file's size or bytes, which a checkpoint of the
    // store's own changes too.
    bool byContent = false;
    // Its time moved but not its bytes (a touch): the file as it is now is
    // still the store's.
    bool touched = false;
    StoreIdentity::Taken now;
};

// The size and bytes are compared only when no checkpoint of the store's own
// may have changed them; file is the taken file, open.
Look lookAt(const std::string& path, int file, const StoreIdentity::Taken& taken, bool ownWritesSettled)
{
    Look look;
    const struct stat& before = taken.status;
    struct stat& now = look.now.status;
    // lstat: a link put in the file's place is another file, whatever it reaches.
    if (::lstat(path.c_str(), &now) != 0) {
        look.change = errno == ENOENT || errno == ENOTDIR ? "is gone" : "";
        return look;
    }
    if (!S_ISREG(now.st_mode) || !sameFile(now, before)) {
        look.change = "was replaced by another file";
    } else if (now.st_size == 0 && before.st_size > 0) {
        look.change = "was emptied";
    } else if (now.st_size < before.st_size) {
        // SQLite never shortens a store that is never vacuumed.
        look.change = "was cut short";
    } else if (ownWritesSettled && (now.st_size != before.st_size || !sameTime(now.st_mtim, before.st_mtim))) {
        // Another program's write changes the bytes; a touch moves the time
        // alone. A file that cannot be read now tells neither.
        look.byContent = true;
        const bool read = now.st_size == before.st_size && file >= 0 && digestOf(file, look.now.digest);
        if (now.st_size != before.st_size || (read && look.now.digest != taken.digest))
            look.change = "was written by another program";
        look.touched = read && look.change.empty();
    }
    return look;
}

}  // namespace

StoreIdentity::StoreIdentity(std::string path) : _path(std::move(path)) {}

StoreIdentity::~StoreIdentity()
{
    if (_file >= 0)
        ::close(_file);
}

void StoreIdentity::take()
{
    // A failed lstat leaves it empty: any file that appears later is another.
    Taken now;
    const bool found = ::lstat(_path.c_str(), &now.status) == 0 && S_ISREG(now.status.st_mode);
    struct stat held {};
    if (_file >= 0 && (!found || fstat(_file, &held) != 0 || !sameFile(held, now.status))) {
        ::close(_file);
        _file = -1;
    }
    if (found && _file < 0) {
        // Never follows a link nor waits on a FIFO put there meanwhile.
        _file = ::open(_path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (_file >= 0 && (fstat(_file, &held) != 0 || !sameFile(held, now.status))) {
            ::close(_file);
            _file = -1;
        }
    }
    if (_file >= 0)
        digestOf(_file, now.digest);
    std::lock_guard<std::mutex> lock(_mutex);
    _taken = now;
}

std::string StoreIdentity::change()
{
    Taken taken;
    bool settled = false;
    unsigned movesBefore = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        taken = _taken;
        settled = !_checkpointing;
        movesBefore = _checkpointMoves;
    }
    const Look look = lookAt(_path, _file, taken, settled);
    std::lock_guard<std::mutex> lock(_mutex);
    // A checkpoint begun or ended meanwhile may have made the difference.
    if (look.byContent && (_checkpointing || movesBefore != _checkpointMoves))
        return "";
    if (look.touched)
        _taken = look.now;
    return look.change;
}

bool StoreIdentity::beginCheckpoint()
{
    Taken taken;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        taken = _taken;
    }
    const Look look = lookAt(_path, _file, taken, true);
    std::lock_guard<std::mutex> lock(_mutex);
    if (!look.change.empty())
        return false;
    if (look.touched)
        _taken = look.now;
    _checkpointing = true;
    ++_checkpointMoves;
    return true;
}

void StoreIdentity::endCheckpoint()
{
    Taken now;
    const bool found = ::lstat(_path.c_str(), &now.status) == 0;
    // The taken file's bytes, whatever is at the path now: they count only when it is that file.
    const bool read = found && _file >= 0 && digestOf(_file, now.digest);
    const bool headed = _file >= 0 && beginsAsStore(_file);
    std::lock_guard<std::mutex> lock(_mutex);
    // A file emptied or cut while the checkpoint ran is not the store's, whatever
    // the checkpoint then wrote into it: a checkpoint never shortens the store
    // nor leaves it without its header. Left untaken, the next look finds it.
    const bool whole = headed && now.status.st_size >= _taken.status.st_size;
    if (found && whole && sameFile(now.status, _taken.status)) {
        _taken.status = now.status;
        if (read)
            _taken.digest = now.digest;
    }
    _checkpointing = false;
    ++_checkpointMoves;
}

}  // namespace cocos2d
