#pragma once

#include <cstdint>
#include <limits>

// Counters and time differences stop at their limits instead of wrapping: a
// play time, a hero count or a clock jump at the edge of the range must never
// turn negative and be saved so.
template <typename Integer>
Integer saturatingAdd(Integer a, Integer b)
{
    Integer sum;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    return b > 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}

template <typename Integer>
Integer saturatingSub(Integer a, Integer b)
{
    Integer difference;
    if (!__builtin_sub_overflow(a, b, &difference))
        return difference;
    return b < 0 ? std::numeric_limits<Integer>::max() : std::numeric_limits<Integer>::min();
}
