#include "game/support/HugeNumber.h"

#include "game/support/ExactFactor.h"
#include "game/support/WordSum.h"

#include <algorithm>
#include <cmath>

const std::string hugeNumberUnits[HugeNumber::limbCount] = {
    "",   "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
    "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵",
    // Positions 32 and above carry no unit.
};

namespace {

using Word = uint64_t;
using Wide = unsigned __int128;

constexpr Word limbBase = static_cast<Word>(HugeNumber::limbBase);
constexpr Word wordBase = limbBase * limbBase * limbBase * limbBase;
static_assert(wordBase == wordSumBase, "sums take a huge number's words");
// 10^16 is 2^16 * 5^16: a value below 2^79 shifted right by 16 fits in 64 bits,
// so dividing it by 10^16 stays a 64-bit division by a constant.
constexpr Word fiveToSixteen = wordBase >> 16;
// The long division keeps its remainder below 2^maxShift, so that every
// remainder times 10^16 plus a word times a 24-bit mantissa fits in 128 bits.
constexpr int maxShift = 40;

// A minus sign would make its chunk a negative limb (atol reads "-123" as
// -123), outside 0-9999: a text holding one, a save edited by hand or damaged,
// gives nothing, as a negative amount does.
bool hasMinusSign(const std::string& text)
{
    return text.find('-') != std::string::npos;
}

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// One chunk of at most four characters, read as atol reads it: blanks, then a
// plus sign, then the digits up to the first other character; no digits read 0.
Word readChunk(const char* chunk, size_t length)
{
    size_t i = 0;
    while (i < length && isBlank(chunk[i]))
        ++i;
    if (i < length && chunk[i] == '+')
        ++i;
    Word value = 0;
    for (; i < length && chunk[i] >= '0' && chunk[i] <= '9'; ++i)
        value = value * 10 + static_cast<Word>(chunk[i] - '0');
    return value;
}

// The weight of limb `position` (0..3) inside its word.
Word limbWeight(int position)
{
    static constexpr Word weights[4] = {1, limbBase, limbBase * limbBase, limbBase * limbBase * limbBase};
    return weights[position];
}

// Limb `position` (0..3) of a word; constant divisors keep it free of divide instructions.
int64_t limbOfWord(Word word, int position)
{
    switch (position) {
    case 0: return static_cast<int64_t>(word % limbBase);
    case 1: return static_cast<int64_t>(word / limbBase % limbBase);
    case 2: return static_cast<int64_t>(word / (limbBase * limbBase) % limbBase);
    default: return static_cast<int64_t>(word / (limbBase * limbBase * limbBase));
    }
}

// dst := a - b over words for a >= b, dst may be a; returns the bound to trim from.
int subtractWords(Word* dst, const Word* a, int aUsed, const Word* b, int bUsed)
{
    Word borrow = 0;
    int i = 0;
    for (; i < bUsed; ++i) {
        const Word subtrahend = b[i] + borrow;
        borrow = a[i] < subtrahend ? 1 : 0;
        dst[i] = a[i] - subtrahend + (borrow != 0 ? wordBase : 0);
    }
    for (; borrow != 0 && i < aUsed; ++i) {
        borrow = a[i] == 0 ? 1 : 0;
        dst[i] = borrow != 0 ? wordBase - 1 : a[i] - 1;
    }
    if (dst != a)
        std::copy(a + i, a + aUsed, dst + i);
    return aUsed;
}

// One step of the long division below: the quotient of the remainder carried
// down times 10^16 plus a word times the multiplier, by 2^shift, split into its
// high part (for the word above) and its own word below 10^16. Each quotient is
// below 10^16 * 2^25.
class DivisionStep
{
public:
    DivisionStep(Word multiplier, int shift) : _multiplier(multiplier), _shift(shift), _mask((Word{1} << shift) - 1) {}

protected:
    Wide productOf(Word word) const { return static_cast<Wide>(word) * _multiplier; }

    // The remainder needs only the low halves: kept apart from the wide sums, the
    // chain from word to word is one short multiplication.
    void carryDown(Wide product) { _rest = (_rest * wordBase + static_cast<Word>(product)) & _mask; }

    Word _multiplier;
    int _shift;
    Word _mask;
    Word _rest = 0;
};

// Any shift up to maxShift: the whole quotient in 128 bits, then split.
class WideDivision : DivisionStep
{
public:
    using DivisionStep::DivisionStep;

    void operator()(Word word, Word& high, Word& low)
    {
        const Wide product = productOf(word);
        const Wide quotient = (static_cast<Wide>(_rest) * wordBase + product) >> _shift;
        high = static_cast<Word>(quotient >> 16) / fiveToSixteen;
        low = static_cast<Word>(quotient) - high * wordBase;
        carryDown(product);
    }
};

// A shift from 16 to 26, as most growth factors of the game take: the word's
// product is split by 10^16 first, which the remainder does not wait for, and
// the rest is 64-bit work, since 10^16 = 5^16 * 2^16 and a remainder below 2^26
// times 5^16 stays below 2^64.
class NarrowDivision : DivisionStep
{
public:
    static constexpr int leastShift = 16;
    static constexpr int mostShift = 26;

    using DivisionStep::DivisionStep;

    void operator()(Word word, Word& high, Word& low)
    {
        const Wide product = productOf(word);
        const Word productHigh = static_cast<Word>(product >> 16) / fiveToSixteen;
        const Word productLow = static_cast<Word>(product) - productHigh * wordBase;
        // remainder * 10^16 + product = carried * 10^16 + productLow, productLow below 10^16.
        const Word carried = _rest + productHigh;
        high = carried >> _shift;
        low = ((carried & _mask) * fiveToSixteen + (productLow >> 16)) >> (_shift - 16);
        carryDown(product);
    }
};

// Writes floor(value * multiplier / 2^shift) of the length words of src to dst
// (which may be src) and returns its length, or -1 when it needs more than
// `capacity` words; multiplier below 2^25, shift at most maxShift. A long
// division from the top word down, each step by the given division.
template <class Division>
int scaleWordsBy(Word* dst, const Word* src, int length, Word multiplier, int shift, int capacity)
{
    Division divideDown(multiplier, shift);
    Word high = 0;
    Word low = 0;
    divideDown(src[length - 1], high, low);
    Word carry = high;
    // A word's own part and the high part from below pass the base only when the
    // own part is within 2^25 of it, so their sums are written at once, and the
    // carries are passed on afterwards only in the rare product where one did.
    Word passed = 0;
    for (int k = length - 2; k >= 0; --k) {
        const Word above = low;
        divideDown(src[k], high, low);
        dst[k + 1] = above + high;
        passed |= wordBase - 1 - dst[k + 1];
    }
    dst[0] = low;
    if (passed >> 63 != 0) {
        int64_t noCarry = -1;
        for (int k = 1; k < length; ++k)
            dst[k] = settleCarry(dst[k], noCarry);
        carry += static_cast<Word>(noCarry + 1);
    }
    if (carry != 0) {
        if (length == capacity)
            return -1;
        dst[length++] = carry;  // below 2^25 + 1: one word
    }
    while (length > 0 && dst[length - 1] == 0)
        --length;
    return length;
}

// scaleWordsBy with the cheaper division where the shift allows it; each has its
// own loop, so that the choice is made once a product.
int scaleWords(Word* dst, const Word* src, int length, Word multiplier, int shift, int capacity)
{
    if (shift >= NarrowDivision::leastShift && shift <= NarrowDivision::mostShift)
        return scaleWordsBy<NarrowDivision>(dst, src, length, multiplier, shift, capacity);
    return scaleWordsBy<WideDivision>(dst, src, length, multiplier, shift, capacity);
}

// Appends a word as exactly sixteen digits with leading zeros.
void appendSixteenDigits(std::string& out, Word word)
{
    char digits[16];
    for (int i = 15; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + word % 10);
        word /= 10;
    }
    out.append(digits, 16);
}

}  // namespace

HugeNumber::HugeNumber(long value) : HugeNumber()
{
    *this = value;
}

HugeNumber::HugeNumber(const std::string& text) : HugeNumber()
{
    *this = text;
}

HugeNumber::HugeNumber(const HugeNumber& other) : used(other.used)
{
    std::copy(other.words, other.words + used, words);
}

HugeNumber& HugeNumber::operator=(const HugeNumber& other)
{
    used = other.used;
    std::copy(other.words, other.words + used, words);
    return *this;
}

HugeNumber HugeNumber::largest()
{
    HugeNumber value;
    std::fill(value.words, value.words + wordCount - 1, wordBase - 1);
    value.words[wordCount - 1] = topWordBound - 1;
    value.used = wordCount;
    return value;
}

void HugeNumber::trimFrom(int bound)
{
    used = bound;
    while (used > 0 && words[used - 1] == 0)
        --used;
}

void HugeNumber::saturateIfPast()
{
    if (used == wordCount && words[wordCount - 1] >= topWordBound)
        *this = largest();
}

void HugeNumber::settleSum(int length)
{
    if (length < 0) {
        *this = largest();
        return;
    }
    used = length;
    saturateIfPast();
}

void HugeNumber::settle(int bound)
{
    trimFrom(bound);
    saturateIfPast();
}

HugeNumber& HugeNumber::operator=(long value)
{
    used = 0;
    for (Word rest = value < 0 ? 0 : static_cast<Word>(value); rest > 0; rest /= wordBase) {
        words[used++] = rest % wordBase;
    }
    return *this;
}

HugeNumber& HugeNumber::operator=(const std::string& text)
{
    if (hasMinusSign(text)) {
        used = 0;
        return *this;
    }
    const size_t length = text.size();
    const int chunks = static_cast<int>(std::min<size_t>(limbCount, (length + 3) / 4));
    const int bound = (chunks + limbsPerWord - 1) / limbsPerWord;
    std::fill(words, words + bound, 0);
    for (int chunk = 0; chunk < chunks; ++chunk) {
        const size_t end = length - 4 * static_cast<size_t>(chunk);
        const size_t start = end >= 4 ? end - 4 : 0;
        words[chunk / limbsPerWord] += readChunk(text.data() + start, end - start) * limbWeight(chunk % limbsPerWord);
    }
    trimFrom(bound);
    return *this;
}

HugeNumber HugeNumber::operator+(const HugeNumber& other) const
{
    static_assert(wordCount == wordSumMaxLength, "sums take a huge number's whole array of words");
    HugeNumber result;
    result.settleSum(addWords(result.words, wordCount, words, used, other.words, other.used));
    return result;
}

HugeNumber HugeNumber::operator-(const HugeNumber& other) const
{
    HugeNumber result;
    if (compare(other) > 0)
        result.trimFrom(subtractWords(result.words, words, used, other.words, other.used));
    return result;
}

HugeNumber HugeNumber::operator*(float factor) const
{
    HugeNumber result;
    result.assignProduct(*this, factor);
    return result;
}

HugeNumber& HugeNumber::operator+=(const HugeNumber& other)
{
    settleSum(addWords(words, wordCount, words, used, other.words, other.used));
    return *this;
}

HugeNumber& HugeNumber::operator-=(const HugeNumber& other)
{
    if (compare(other) <= 0) {
        used = 0;
    } else {
        trimFrom(subtractWords(words, words, used, other.words, other.used));
    }
    return *this;
}

HugeNumber& HugeNumber::operator*=(float factor)
{
    assignProduct(*this, factor);
    return *this;
}

void HugeNumber::assignProduct(const HugeNumber& value, float factor)
{
    // Zero, negative and non-finite factors give zero: a value is never negative.
    if (!(factor > 0.0f) || std::isinf(factor) || value.used == 0) {
        used = 0;
        return;
    }
    const ExactFactor exact = exactFactor(factor);
    const Word mantissa = static_cast<Word>(exact.mantissa);
    int length = 0;
    if (exact.exponent >= 0) {
        // The product only grows from step to step: past the top it stays at the largest value.
        length = scaleWords(words, value.words, value.used, mantissa, 0, wordCount);
        for (int exponent = exact.exponent; exponent > 0 && length > 0; exponent -= std::min(exponent, 24)) {
            length = scaleWords(words, words, length, Word{1} << std::min(exponent, 24), 0, wordCount);
        }
    } else {
        // The whole product takes part in the division, so that its low limbs are exact;
        // after a first step of maxShift the value is below the starting one.
        int shift = -exact.exponent;
        length = scaleWords(words, value.words, value.used, mantissa, std::min(shift, maxShift), wordCount);
        for (shift -= std::min(shift, maxShift); shift > 0 && length > 0; shift -= std::min(shift, maxShift)) {
            length = scaleWords(words, words, length, 1, std::min(shift, maxShift), wordCount);
        }
    }
    if (length < 0) {
        *this = largest();
    } else {
        settle(length);
    }
}

int HugeNumber::compare(const HugeNumber& other) const
{
    if (used != other.used)
        return used < other.used ? -1 : 1;
    for (int i = used - 1; i >= 0; --i) {
        if (words[i] != other.words[i])
            return words[i] < other.words[i] ? -1 : 1;
    }
    return 0;
}

bool HugeNumber::operator>(long value) const
{
    return compare(HugeNumber(value)) > 0;
}

bool HugeNumber::operator<=(long value) const
{
    return !(*this > value);
}

bool HugeNumber::operator==(long value) const
{
    return compare(HugeNumber(value)) == 0;
}

float HugeNumber::ratio(const HugeNumber& other) const
{
    const int top = std::max(topLimbIndex(), other.topLimbIndex());
    const int terms = std::min(top + 1, 2);
    float mine = 0.0f;
    float theirs = 0.0f;
    for (int k = 0; k < terms; ++k) {
        const double weight = 1e8 / std::pow(10000.0, k);
        mine = static_cast<float>(mine + static_cast<double>(limbAt(top - k)) * weight);
        theirs = static_cast<float>(theirs + static_cast<double>(other.limbAt(top - k)) * weight);
    }
    if (mine == 0.0f || theirs == 0.0f)
        return 0.0f;
    return mine / theirs;
}

int HugeNumber::topLimbIndex() const
{
    if (used == 0)
        return 0;
    int position = limbsPerWord - 1;
    while (position > 0 && words[used - 1] < limbWeight(position))
        --position;
    return (used - 1) * limbsPerWord + position;
}

int64_t HugeNumber::limbAt(int index) const
{
    if (index < 0 || index / limbsPerWord >= used)
        return 0;
    return limbOfWord(words[index / limbsPerWord], index % limbsPerWord);
}

std::string HugeNumber::toString() const
{
    if (used == 0)
        return "0";
    std::string out = std::to_string(words[used - 1]);
    out.reserve(out.size() + 16 * static_cast<size_t>(used - 1));
    for (int i = used - 2; i >= 0; --i)
        appendSixteenDigits(out, words[i]);
    return out;
}

std::string HugeNumber::toStringWithUnits(int maxParts) const
{
    if (used == 0)
        return "0";
    const int limit = std::max(maxParts, 1);
    std::string out;
    int parts = 0;
    for (int i = topLimbIndex(); i >= 0 && parts < limit; --i) {
        const int64_t limb = limbAt(i);
        if (limb == 0)
            continue;  // a zero limb is skipped and does not count
        out += std::to_string(limb);
        out += hugeNumberUnits[i];
        ++parts;
    }
    return out;
}
