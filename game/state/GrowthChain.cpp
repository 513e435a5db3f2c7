#include "state/GrowthChain.h"

#include "support/ExactFactor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Word = uint64_t;
using Wide = unsigned __int128;

constexpr Word limbBase = static_cast<Word>(HugeNumber::limbBase);

// value := value * factor + addend, for small factors.
void multiplyAdd(Word* words, int& used, Word factor, Word addend, int capacity) {
    Word carry = addend;
    for (int i = 0; i < used; ++i) {
        const Wide product = static_cast<Wide>(words[i]) * factor + carry;
        words[i] = static_cast<Word>(product);
        carry = static_cast<Word>(product >> 64);
    }
    if (carry != 0 && used < capacity) words[used++] = carry;
}

// 10^228, the first value a huge number cannot hold.
struct Modulus {
    Modulus() {
        words[0] = 1;
        used = 1;
        for (int i = 0; i < HugeNumber::limbCount; ++i) multiplyAdd(words, used, limbBase, 0, 13);
    }
    Word words[13] = {};
    int used = 0;
};

const Modulus& modulus() {
    static const Modulus value;
    return value;
}

bool atLeast(const Word* words, int used, const Word* other, int otherUsed) {
    if (used != otherUsed) return used > otherUsed;
    for (int i = used - 1; i >= 0; --i) {
        if (words[i] != other[i]) return words[i] > other[i];
    }
    return true;
}

void trim(const Word* words, int& used) {
    while (used > 0 && words[used - 1] == 0) --used;
}

}  // namespace

GrowthChain::GrowthChain(const HugeNumber& start, int startLevel, std::function<float(int)> factorAt)
    : _start(start),
      _startLevel(startLevel),
      _factorAt(std::move(factorAt)),
      _level(startLevel),
      _running(toBinary(start)),
      _value(start),
      _valueCurrent(true) {}

const HugeNumber& GrowthChain::valueAt(int level) {
    if (level < _level) {
        _level = _startLevel;
        _running = toBinary(_start);
        _value = _start;
        _valueCurrent = true;
    }
    while (_level < level) {
        ++_level;
        multiply(_running, _factorAt(_level));
        _valueCurrent = false;
    }
    if (!_valueCurrent) {
        _value = toHuge(_running);
        _valueCurrent = true;
    }
    return _value;
}

GrowthChain::Binary GrowthChain::toBinary(const HugeNumber& value) {
    Binary binary{};
    for (int i = value.topLimbIndex(); i >= 0; --i) {
        multiplyAdd(binary.words, binary.used, limbBase, static_cast<Word>(value.limbAt(i)), Binary::capacity);
    }
    trim(binary.words, binary.used);
    return binary;
}

HugeNumber GrowthChain::toHuge(const Binary& value) {
    // Repeated division by 10^4 over 32-bit halves keeps every step in 64 bits.
    uint32_t halves[2 * Binary::capacity];
    int count = 2 * value.used;
    for (int i = 0; i < value.used; ++i) {
        halves[2 * i] = static_cast<uint32_t>(value.words[i]);
        halves[2 * i + 1] = static_cast<uint32_t>(value.words[i] >> 32);
    }
    HugeNumber result;
    int limbs = 0;
    while (count > 0 && halves[count - 1] == 0) --count;
    while (count > 0 && limbs < HugeNumber::limbCount) {
        Word rest = 0;
        for (int i = count - 1; i >= 0; --i) {
            const Word part = (rest << 32) | halves[i];
            halves[i] = static_cast<uint32_t>(part / limbBase);
            rest = part % limbBase;
        }
        result.limbs[limbs++] = static_cast<int64_t>(rest);
        while (count > 0 && halves[count - 1] == 0) --count;
    }
    result.trimFrom(limbs);
    return result;
}

void GrowthChain::multiply(Binary& value, float factor) {
    if (!(factor > 0.0f) || std::isinf(factor)) {
        value.used = 0;
        return;
    }
    const ExactFactor exact = exactFactor(factor);
    // Factors from 16 on, and very small ones, take the huge number's own path.
    if (exact.exponent >= 0 || exact.exponent < -63 || factor >= 16.0f) {
        value = toBinary(toHuge(value) * factor);
        return;
    }
    multiplyAdd(value.words, value.used, static_cast<Word>(exact.mantissa), 0, Binary::capacity);
    const int shift = -exact.exponent;
    for (int i = 0; i < value.used; ++i) {
        const Word high = i + 1 < value.used ? value.words[i + 1] : 0;
        value.words[i] = (value.words[i] >> shift) | (high << (64 - shift));  // shift is 1 to 63
    }
    trim(value.words, value.used);
    // What a huge number cannot hold is dropped: the value modulo 10^228.
    const Modulus& top = modulus();
    while (atLeast(value.words, value.used, top.words, top.used)) {
        Word borrow = 0;
        for (int i = 0; i < value.used; ++i) {
            const Word subtrahend = i < top.used ? top.words[i] : 0;
            const Wide difference = static_cast<Wide>(value.words[i]) - subtrahend - borrow;
            value.words[i] = static_cast<Word>(difference);
            borrow = static_cast<Word>(difference >> 64) != 0 ? 1 : 0;
        }
        trim(value.words, value.used);
    }
}
