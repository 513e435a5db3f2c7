#pragma once

#include "game/support/HugeNumber.h"

#include <cstdint>
#include <functional>

// A quantity that starts from a fixed value and is multiplied by one factor per
// level, each product truncated like HugeNumber's. The last level and value are
// kept, so asking for the next level costs one multiplication; a lower level
// starts again from the start value. The results are those of a rebuild from the
// start with HugeNumber, multiplication by multiplication.
class GrowthChain
{
public:
    // factorAt(i) is the factor that takes the value from level i - 1 to level i.
    GrowthChain(const HugeNumber& start, int startLevel, std::function<float(int)> factorAt);

    // The value at the level; a level below the start level gives the start value.
    const HugeNumber& valueAt(int level);

private:
    // The running value in binary, where a product with a float is one multiply
    // and one shift: values below 10^228 take at most 12 words.
    struct Binary {
        static constexpr int capacity = 13;
        uint64_t words[capacity];
        int used;
    };

    static Binary toBinary(const HugeNumber& value);
    static HugeNumber toHuge(const Binary& value);
    static void multiply(Binary& value, float factor);

    HugeNumber _start;
    int _startLevel;
    std::function<float(int)> _factorAt;
    int _level;
    Binary _running;
    HugeNumber _value;
    bool _valueCurrent;
};
