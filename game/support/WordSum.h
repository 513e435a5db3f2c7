#pragma once

#include <cstdint>

// The sum of two huge numbers' base-10^16 words. Carries run serially on a
// plain CPU; with AVX-512 every word is added at once and the carries are found
// for all words together, as bit masks. The path is chosen at the first sum.
// (Four-word AVX2 vectors were slower than the serial carry: their masked loads
// and stores cost more than the carry chain they save.)

constexpr uint64_t wordSumBase = 10000000000000000ULL;
// The vector paths hold at most this many words of each operand.
constexpr int wordSumMaxLength = 15;

enum class WordSumPath { Portable, Avx512 };

bool cpuRunsWordSumPath(WordSumPath path);
// Every sum from now on takes this path, when the CPU runs it (false and no
// change otherwise); tests try each.
bool useWordSumPath(WordSumPath path);
WordSumPath currentWordSumPath();

// dst := a + b, where dst may be a or b and either length is at most
// wordSumMaxLength. dst holds `room` words, at least as many as the longer
// operand, and no word past them is ever written, whatever the path. Returns
// the length of the sum, whose top word is not zero, or -1 when a carry out of
// the longer operand's top word needs a word past the room or past
// wordSumMaxLength (dst then holds the sum's lower words).
int addWords(uint64_t* dst, int room, const uint64_t* a, int aUsed, const uint64_t* b, int bUsed);

// One word of a sum, with the carry held as -1 (none) or 0 (one), the sign of
// the sum less the base, so that passing it on takes an addition and a shift:
// returns sum plus the carry coming in, below the base, and leaves the carry
// going out. The sum is below twice the base less one.
inline uint64_t settleCarry(uint64_t sum, int64_t& noCarry)
{
    constexpr int64_t base = static_cast<int64_t>(wordSumBase);
    const int64_t excess = static_cast<int64_t>(sum) - base + 1 + noCarry;
    noCarry = excess >> 63;
    return static_cast<uint64_t>(excess + (base & noCarry));
}
