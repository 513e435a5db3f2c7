#include "game/support/WordSum.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>

namespace {

using Word = uint64_t;
using AddFunction = int (*)(Word*, int, const Word*, int, const Word*, int);

// The carry going into each word, one bit a word, from the words whose sum passes
// the base (they carry out whatever comes in) and those whose sum is the base
// less one (they pass on a carry that comes in): adding the second to the first
// moved up a word runs a carry through every word of nines in one addition.
unsigned carriesIn(unsigned passing, unsigned nines)
{
    return ((passing << 1) + nines) ^ nines;
}

// The words a sum may take: the room, and never more than the vectors hold.
int wordsFor(int room)
{
    return std::min(room, wordSumMaxLength);
}

// The length of the sum: the longer operand's, and a word more for a carry out
// of its top; -1 when that word is past the room.
int sumLength(int longer, unsigned carries, int room)
{
    const int length = longer + static_cast<int>((carries >> longer) & 1);
    return length > wordsFor(room) ? -1 : length;
}

// Sums up to this long take the portable path on every CPU.
constexpr int shortSumLength = 3;

int addWordsPortable(Word* dst, int room, const Word* a, int aUsed, const Word* b, int bUsed)
{
    if (aUsed < bUsed) {
        std::swap(a, b);
        std::swap(aUsed, bUsed);
    }
    int64_t noCarry = -1;
    int i = 0;
    for (; i < bUsed; ++i)
        dst[i] = settleCarry(a[i] + b[i], noCarry);
    for (; noCarry == 0 && i < aUsed; ++i)
        dst[i] = settleCarry(a[i], noCarry);
    if (dst != a)
        std::copy(a + i, a + aUsed, dst + i);
    // A carry out of the top makes a new word, where there is room for one.
    if (noCarry != 0)
        return aUsed;
    if (aUsed >= wordsFor(room))
        return -1;
    dst[aUsed] = 1;
    return aUsed + 1;
}

// The vector helpers share their path's target: a function without it cannot take its vectors.
// BMI2's bzhi makes a lane mask in one instruction from any register, where a
// shift wants its count in cl: every CPU with AVX-512 has it.
#define ZG_AVX512 __attribute__((target("avx512f,bmi2")))

// A vector of sums with the carries coming in added, less the base where a word wraps.
ZG_AVX512 __m512i settleLanes(__m512i sum, __mmask8 carries, __mmask8 wraps)
{
    const __m512i carried = _mm512_mask_add_epi64(sum, carries, sum, _mm512_set1_epi64(1));
    return _mm512_mask_sub_epi64(carried, wraps, carried, _mm512_set1_epi64(static_cast<int64_t>(wordSumBase)));
}

// The lowest `count` lanes of the sixteen, as a mask.
ZG_AVX512 unsigned firstLanes(int count)
{
    return _bzhi_u32(0xFFFFu, static_cast<unsigned>(count));
}

__mmask8 lowLanes(unsigned lanes)
{
    return static_cast<__mmask8>(lanes);
}

__mmask8 highLanes(unsigned lanes)
{
    return static_cast<__mmask8>(lanes >> 8);
}

// Eight words a vector, lanes chosen by mask registers. Both vectors are
// stored as far as the room goes: the words past the sum's length are never
// read, but past the room they are not ours.
ZG_AVX512 int addWordsAvx512(Word* dst, int room, const Word* a, int aUsed, const Word* b, int bUsed)
{
    const __m512i base = _mm512_set1_epi64(static_cast<int64_t>(wordSumBase));
    const __m512i nines = _mm512_set1_epi64(static_cast<int64_t>(wordSumBase - 1));
    const unsigned aLanes = firstLanes(aUsed);
    const unsigned bLanes = firstLanes(bUsed);
    const __m512i sumLow =
        _mm512_add_epi64(_mm512_maskz_loadu_epi64(lowLanes(aLanes), a), _mm512_maskz_loadu_epi64(lowLanes(bLanes), b));
    const __m512i sumHigh = _mm512_add_epi64(_mm512_maskz_loadu_epi64(highLanes(aLanes), a + 8),
                                             _mm512_maskz_loadu_epi64(highLanes(bLanes), b + 8));
    const unsigned passing =
        _mm512_kunpackb(_mm512_cmpge_epu64_mask(sumHigh, base), _mm512_cmpge_epu64_mask(sumLow, base));
    const unsigned allNines =
        _mm512_kunpackb(_mm512_cmpeq_epu64_mask(sumHigh, nines), _mm512_cmpeq_epu64_mask(sumLow, nines));
    const unsigned carries = carriesIn(passing, allNines);
    // A word wraps when its sum passes the base, or is the base less one and a carry comes in.
    const unsigned wraps = passing | (allNines & carries);
    const unsigned roomLanes = firstLanes(wordsFor(room));
    _mm512_mask_storeu_epi64(dst, lowLanes(roomLanes), settleLanes(sumLow, lowLanes(carries), lowLanes(wraps)));
    _mm512_mask_storeu_epi64(dst + 8, highLanes(roomLanes), settleLanes(sumHigh, highLanes(carries), highLanes(wraps)));
    return sumLength(std::max(aUsed, bUsed), carries, room);
}

AddFunction addFunctionFor(WordSumPath path)
{
    switch (path) {
    case WordSumPath::Avx512: return addWordsAvx512;
    default: return addWordsPortable;
    }
}

WordSumPath fastestPath()
{
    return cpuRunsWordSumPath(WordSumPath::Avx512) ? WordSumPath::Avx512 : WordSumPath::Portable;
}

int chooseAndAdd(Word* dst, int room, const Word* a, int aUsed, const Word* b, int bUsed);

// Starts at the chooser, so that a sum made before main (a table's static value) finds a path too.
std::atomic<AddFunction> addFunction{chooseAndAdd};
std::atomic<WordSumPath> chosenPath{WordSumPath::Portable};

int chooseAndAdd(Word* dst, int room, const Word* a, int aUsed, const Word* b, int bUsed)
{
    useWordSumPath(fastestPath());
    return addWords(dst, room, a, aUsed, b, bUsed);
}

}  // namespace

bool cpuRunsWordSumPath(WordSumPath path)
{
    // The first sum may come before the CPU's features are read at start-up.
    __builtin_cpu_init();
    switch (path) {
    case WordSumPath::Avx512: return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("bmi2");
    default: return true;
    }
}

bool useWordSumPath(WordSumPath path)
{
    if (!cpuRunsWordSumPath(path))
        return false;
    chosenPath.store(path, std::memory_order_relaxed);
    addFunction.store(addFunctionFor(path), std::memory_order_relaxed);
    return true;
}

WordSumPath currentWordSumPath()
{
    if (addFunction.load(std::memory_order_relaxed) == chooseAndAdd)
        useWordSumPath(fastestPath());
    return chosenPath.load(std::memory_order_relaxed);
}

int addWords(Word* dst, int room, const Word* a, int aUsed, const Word* b, int bUsed)
{
    // A carry through a few words costs less than setting up the vectors.
    if (std::max(aUsed, bUsed) <= shortSumLength)
        return addWordsPortable(dst, room, a, aUsed, b, bUsed);
    return addFunction.load(std::memory_order_relaxed)(dst, room, a, aUsed, b, bUsed);
}
