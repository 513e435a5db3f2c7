#pragma once

#include "support/ScopedInstall.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

// Seconds since the epoch for everything the game measures across launches
// (offline earnings, the rewarded-video offer). A test installs its own clock.

using WallClockSource = std::function<int64_t()>;

inline WallClockSource& installedWallClock()
{
    static WallClockSource clock;
    return clock;
}

inline int64_t wallClockSeconds()
{
    const WallClockSource& clock = installedWallClock();
    return clock ? clock() : static_cast<int64_t>(std::time(nullptr));
}

/** Installs a clock while it lives and puts the previous one back afterwards. */
class ScopedWallClock : public ScopedInstall<WallClockSource>
{
public:
    explicit ScopedWallClock(WallClockSource clock)
        : ScopedInstall(installedWallClock(), std::move(clock))
    {
    }
};
