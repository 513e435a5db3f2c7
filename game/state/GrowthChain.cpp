#include "state/GrowthChain.h"

#include <utility>

GrowthChain::GrowthChain(const HugeNumber& start, int startLevel, std::function<float(int)> factorAt)
    : _start(start), _startLevel(startLevel), _factorAt(std::move(factorAt)), _level(startLevel), _value(start) {}

const HugeNumber& GrowthChain::valueAt(int level) {
    if (level < _level) {
        _level = _startLevel;
        _value = _start;
    }
    while (_level < level) {
        ++_level;
        _value *= _factorAt(_level);
    }
    return _value;
}
