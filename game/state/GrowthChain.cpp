/*
 * Keeps a GrowthChain's running value in binary, 64-bit words with the lowest first, and converts
 * it to a HugeNumber only when valueAt needs a value not yet converted. exactFactor splits each
 * level's factor into an integer mantissa and a power of two, so a multiplication is one integer
 * product and a right shift that drops the fraction. Factors outside that path go through
 * HugeNumber's own multiplication, and results at or above 10^228 are held at the largest huge
 * number.
 */
#include "game/state/GrowthChain.h"

#include "game/support/ExactFactor.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using Word = uint64_t;
using Wide = unsigned __int128;

constexpr Word limbBase = static_cast<Word>(HugeNumber::limbBase);

// value := value * factor + addend, for small factors.
void multiplyAdd(Word* words, int& used, Word factor, Word addend, int capacity)
{
    Word carry = addend;
    for (int i = 0; i < used; ++i) {
        // The 128-bit sum cannot overflow: (2^64 - 1)^2 + (2^64 - 1) is below 2^128.
        const Wide product = static_cast<Wide>(words[i]) * factor + carry;
        words[i] = static_cast<Word>(product);
        carry = static_cast<Word>(product >> 64);
    }
    if (carry != 0 && used < capacity)
        words[used++] = carry;
}

// 10^228, the first value a huge number cannot hold.
struct Modulus {
    Modulus()
    {
        // Starting from 1, limbCount multiplications by limbBase reach the power that ends the
        // huge number's range.
        words[0] = 1;
        used = 1;
        for (int i = 0; i < HugeNumber::limbCount; ++i)
            multiplyAdd(words, used, limbBase, 0, 13);
    }
    Word words[13] = {};
    int used = 0;
};

const Modulus& modulus()
{
    static const Modulus value;
    return value;
}

bool atLeast(const Word* words, int used, const Word* other, int otherUsed)
{
    // Both operands must be trimmed, with no zero top word, for the word count to decide.
    if (used != otherUsed)
        return used > otherUsed;
    for (int i = used - 1; i >= 0; --i) {
        if (words[i] != other[i])
            return words[i] > other[i];
    }
    return true;
}

void trim(const Word* words, int& used)
{
    while (used > 0 && words[used - 1] == 0)
        --used;
}

}  // namespace

GrowthChain::GrowthChain(const HugeNumber& start, int startLevel, std::function<float(int)> factorAt)
    : _start(start), _startLevel(startLevel), _factorAt(std::move(factorAt)), _level(startLevel),
      _running(toBinary(start)), _value(start), _valueCurrent(true)
{}

const HugeNumber& GrowthChain::valueAt(int level)
{
    // Going down rebuilds from the start; a level below the start level then stops there and
    // returns the start value.
    if (level < _level) {
        _level = _startLevel;
        _running = toBinary(_start);
        _value = _start;
        _valueCurrent = true;
    }
    // The factor is taken after the increment: from start level 1, valueAt(3) applies factorAt(2)
    // and then factorAt(3).
    while (_level < level) {
        ++_level;
        multiply(_running, _factorAt(_level));
        _valueCurrent = false;
    }
    if (!_valueCurrent) {
        _value = toHuge(_running);
        _valueCurrent = true;
    }
    // The reference is to the chain's own value, which a later call for another level overwrites.
    return _value;
}

GrowthChain::Binary GrowthChain::toBinary(const HugeNumber& value)
{
    Binary binary{};
    for (int i = value.used - 1; i >= 0; --i) {
        multiplyAdd(binary.words, binary.used, HugeNumber::wordBase, value.words[i], Binary::capacity);
    }
    trim(binary.words, binary.used);
    return binary;
}

HugeNumber GrowthChain::toHuge(const Binary& value)
{
    // Repeated division by 10^8 over 32-bit halves keeps every step in 64 bits;
    // two such digits make one word of the huge number.
    constexpr Word halfWordBase = limbBase * limbBase;
    uint32_t halves[2 * Binary::capacity];
    int count = 2 * value.used;
    for (int i = 0; i < value.used; ++i) {
        halves[2 * i] = static_cast<uint32_t>(value.words[i]);
        halves[2 * i + 1] = static_cast<uint32_t>(value.words[i] >> 32);
    }
    HugeNumber result;
    int digits = 0;
    while (count > 0 && halves[count - 1] == 0)
        --count;
    while (count > 0 && digits < 2 * HugeNumber::wordCount) {
        Word rest = 0;
        for (int i = count - 1; i >= 0; --i) {
            // rest is below 10^8, under 2^27, so rest shifted left by 32 and joined with a half
            // stays within 64 bits.
            const Word part = (rest << 32) | halves[i];
            halves[i] = static_cast<uint32_t>(part / halfWordBase);
            rest = part % halfWordBase;
        }
        // Groups come out lowest first: for 123456789 the first pass leaves 23456789, the second
        // 1, and the word becomes 23456789 + 1 * 10^8.
        if (digits % 2 == 0) {
            result.words[digits / 2] = rest;
        } else {
            result.words[digits / 2] += rest * halfWordBase;
        }
        ++digits;
        while (count > 0 && halves[count - 1] == 0)
            --count;
    }
    if (digits % 2 != 0)
        ++digits;
    result.settle(digits / 2);
    return result;
}

void GrowthChain::multiply(Binary& value, float factor)
{
    // Zero, negative, NaN and infinite factors all leave a value of zero.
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
    // Ascending order lets each word take its low bits from the next word while that word is still
    // unshifted.
    for (int i = 0; i < value.used; ++i) {
        const Word high = i + 1 < value.used ? value.words[i + 1] : 0;
        value.words[i] = (value.words[i] >> shift) | (high << (64 - shift));  // shift is 1 to 63
    }
    trim(value.words, value.used);
    // Past what a huge number holds the value stays at the largest one, 10^228 - 1.
    const Modulus& top = modulus();
    if (atLeast(value.words, value.used, top.words, top.used))
        value = toBinary(HugeNumber::largest());
}
