/*
 * Holds the clock's state in process-wide atomics: an offset added to every reading, and an
 * optional fixed time that replaces std::time.
 */
#include "engine/base/WallClock.h"

#include "engine/base/Saturating.h"

#include <atomic>

namespace cocos2d {

namespace {
std::atomic<long> g_offset{0};
std::atomic<bool> g_fixed{false};
std::atomic<std::time_t> g_fixedTime{0};
}  // namespace

std::time_t WallClock::now()
{
    const std::time_t base = g_fixed ? g_fixedTime.load() : std::time(nullptr);
    return saturatingAdd<std::time_t>(base, g_offset.load());
}

void WallClock::advance(long seconds)
{
    long offset = g_offset.load();
    // Retried until no other advance slipped in between, so concurrent advances each add their
    // seconds.
    while (!g_offset.compare_exchange_weak(offset, saturatingAdd(offset, seconds))) {}
}

void WallClock::setFixedTime(std::time_t when)
{
    g_fixedTime = when;
    g_fixed = true;
}

void WallClock::reset()
{
    g_offset = 0;
    g_fixed = false;
}

}  // namespace cocos2d
