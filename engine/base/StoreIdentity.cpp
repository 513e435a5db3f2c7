#include "engine/base/StoreIdentity.h"

#include <cerrno>

namespace cocos2d {
namespace {

bool sameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// How the file now at the path differs from the store's; its size and time are
// compared only when no checkpoint of the store's own may have changed them.
std::string describeChange(const struct stat& taken, int statResult, int statError, const struct stat& now,
                           bool ownWritesSettled)
{
    if (statResult != 0)
        return statError == ENOENT || statError == ENOTDIR ? "is gone" : "";
    if (now.st_dev != taken.st_dev || now.st_ino != taken.st_ino)
        return "was replaced by another file";
    if (now.st_size == 0 && taken.st_size > 0)
        return "was emptied";
    // SQLite never shortens a store that is never vacuumed.
    if (now.st_size < taken.st_size)
        return "was cut short";
    if (ownWritesSettled && (now.st_size != taken.st_size || !sameTime(now.st_mtim, taken.st_mtim)))
        return "was written by another program";
    return "";
}

}  // namespace

StoreIdentity::StoreIdentity(std::string path) : _path(std::move(path)) {}

void StoreIdentity::take()
{
    // A failed stat leaves it empty: any file that appears later is another.
    struct stat now {};
    ::stat(_path.c_str(), &now);
    std::lock_guard<std::mutex> lock(_mutex);
    _taken = now;
}

std::string StoreIdentity::change() const
{
    struct stat taken {};
    bool settled = false;
    unsigned movesBefore = 0;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        taken = _taken;
        settled = !_checkpointing;
        movesBefore = _checkpointMoves;
    }
    struct stat now {};
    const int result = ::stat(_path.c_str(), &now);
    const int error = errno;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        settled = settled && !_checkpointing && movesBefore == _checkpointMoves;
    }
    return describeChange(taken, result, error, now, settled);
}

bool StoreIdentity::beginCheckpoint()
{
    struct stat now {};
    const int result = ::stat(_path.c_str(), &now);
    const int error = errno;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!describeChange(_taken, result, error, now, true).empty())
        return false;
    _checkpointing = true;
    ++_checkpointMoves;
    return true;
}

void StoreIdentity::endCheckpoint()
{
    struct stat now {};
    const bool found = ::stat(_path.c_str(), &now) == 0;
    std::lock_guard<std::mutex> lock(_mutex);
    if (found && now.st_dev == _taken.st_dev && now.st_ino == _taken.st_ino)
        _taken = now;
    _checkpointing = false;
    ++_checkpointMoves;
}

}  // namespace cocos2d
