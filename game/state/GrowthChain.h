#pragma once

#include "support/HugeNumber.h"

#include <functional>

// A quantity that starts from a fixed value and is multiplied by one factor per
// level. The last level and value are kept, so asking for the next level costs
// one multiplication; a lower level starts again from the start value. The
// result is the same as a rebuild from the start, multiplication by multiplication.
class GrowthChain {
public:
    // factorAt(i) is the factor that takes the value from level i - 1 to level i.
    GrowthChain(const HugeNumber& start, int startLevel, std::function<float(int)> factorAt);

    // The value at the level; a level below the start level gives the start value.
    const HugeNumber& valueAt(int level);

private:
    HugeNumber _start;
    int _startLevel;
    std::function<float(int)> _factorAt;
    int _level;
    HugeNumber _value;
};
