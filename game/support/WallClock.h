#pragma once

#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

// Seconds since the epoch for everything the game measures across launches
// (offline earnings, the rewarded-video offer). A test installs its own clock.

using WallClockSource = std::function<int64_t()>;

inline WallClockSource& installedWallClock()
{
    static WallClockSource source;
    return source;
}

inline int64_t wallClockSeconds()
{
    const WallClockSource& source = installedWallClock();
    return source ? source() : static_cast<int64_t>(std::time(nullptr));
}

/** Installs a clock while it lives and puts the previous one back afterwards. */
class ScopedWallClock
{
public:
    explicit ScopedWallClock(WallClockSource source)
        : _previous(std::move(installedWallClock()))
    {
        installedWallClock() = std::move(source);
    }
    ~ScopedWallClock() { installedWallClock() = std::move(_previous); }
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    WallClockSource _previous;
};
