#pragma once

#include "base/WallClock.h"
#include "support/ScopedInstall.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <utility>

// Seconds since the epoch for everything the game measures across launches
// (offline earnings, the rewarded-video offer). A test installs its own clock;
// otherwise it is the engine's wall clock, which a replay script's "clock +S" moves.

using WallClockSource = std::function<int64_t()>;

inline WallClockSource& installedWallClock()
{
    static WallClockSource clock;
    return clock;
}

inline int64_t wallClockSeconds()
{
    const WallClockSource& clock = installedWallClock();
    return clock ? clock() : static_cast<int64_t>(cocos2d::WallClock::now());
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
