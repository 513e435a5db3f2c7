#pragma once

#include <cstdint>

// A positive finite float as its exact value mantissa * 2^exponent, with an odd
// mantissa below 2^24. Products with huge numbers are exact through it.
struct ExactFactor {
    int64_t mantissa;
    int exponent;
};

// The factor must be positive and finite.
ExactFactor exactFactor(float factor);
