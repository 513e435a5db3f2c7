/*
 * Reads a float's bits as an integer mantissa and a power-of-two exponent, then strips the
 * mantissa's trailing zero bits so that it is odd.
 */
#include "game/support/ExactFactor.h"

#include <cstring>

ExactFactor exactFactor(float factor)
{
    uint32_t bits = 0;
    std::memcpy(&bits, &factor, sizeof bits);
    const int biased = static_cast<int>((bits >> 23) & 0xff);
    ExactFactor exact{static_cast<int64_t>(bits & 0x7fffff), -149};  // a subnormal
    if (biased != 0) {
        exact.mantissa |= 0x800000;
        exact.exponent = biased - 150;
    }
    // Example: 1.5f has biased exponent 127 and fraction 0x400000. That gives mantissa 0xC00000
    // and exponent -23; stripping 22 zeros leaves 3 * 2^-1. A zero mantissa has no lowest set bit,
    // hence the positive factor.
    const int zeros = __builtin_ctzll(static_cast<uint64_t>(exact.mantissa));
    exact.mantissa >>= zeros;
    exact.exponent += zeros;
    return exact;
}
