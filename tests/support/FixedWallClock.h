#pragma once

#include "engine/base/WallClock.h"

#include <ctime>

// Freezes the engine's wall clock for the life of the object.
class FixedWallClock
{
public:
    explicit FixedWallClock(std::time_t when) { set(when); }
    ~FixedWallClock() { cocos2d::WallClock::reset(); }
    FixedWallClock(const FixedWallClock&) = delete;
    FixedWallClock& operator=(const FixedWallClock&) = delete;

    void set(std::time_t when) { cocos2d::WallClock::setFixedTime(when); }
};
