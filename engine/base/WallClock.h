#pragma once
// The calendar clock that saves and offline earnings read. Game code asks
// WallClock::now() instead of time(nullptr) so a test or a replay script can
// move it without touching game time.
#include <ctime>

namespace cocos2d {

class WallClock
{
public:
    /** Seconds since the epoch: the fixed time when one is set, else the system clock, plus the offset. */
    static std::time_t now();
    /** Moves the clock ahead (or back, with a negative value) by whole seconds; the sum stops at the limits. */
    static void advance(long seconds);
    /** Freezes the clock at a given time (the offset still applies). */
    static void setFixedTime(std::time_t when);
    /** Back to the system clock with no offset. */
    static void reset();
};

}  // namespace cocos2d
