#pragma once

#include <cstdint>
#include <string>

// A non-negative integer of up to 228 decimal digits, seen as 57 base-10000
// limbs, least significant first. Every coin amount, price and unit stat of the
// game is one of these; values are copied freely, so there is no heap memory.
// A result that would pass the largest value the limbs hold stays at that value.
class HugeNumber
{
public:
    static constexpr int limbCount = 57;
    static constexpr int64_t limbBase = 10000;

    // Zero.
    HugeNumber() : used(0) {}
    // The same values as the assignments below.
    explicit HugeNumber(long value);
    explicit HugeNumber(const std::string& text);

    // Only the words in use are copied.
    HugeNumber(const HugeNumber& other);
    HugeNumber& operator=(const HugeNumber& other);
    // A negative integer gives zero.
    HugeNumber& operator=(long value);
    // Decimal text, cut into chunks of four from the right, the lowest 228
    // characters kept; each chunk read as atol reads it (blanks and a plus sign
    // before its digits, stopping at the first other character), so "+12",
    // " 12" and "12ab" give 12. A text with a minus sign anywhere gives zero.
    HugeNumber& operator=(const std::string& text);

    HugeNumber operator+(const HugeNumber& other) const;
    // Floored at zero: a larger right operand gives zero.
    HugeNumber operator-(const HugeNumber& other) const;
    // The exact product with the float's exact value, truncated toward zero.
    HugeNumber operator*(float factor) const;

    HugeNumber& operator+=(const HugeNumber& other);
    HugeNumber& operator-=(const HugeNumber& other);
    HugeNumber& operator*=(float factor);

    bool operator>=(const HugeNumber& other) const { return compare(other) >= 0; }
    bool operator>(const HugeNumber& other) const { return compare(other) > 0; }
    bool operator<(const HugeNumber& other) const { return compare(other) < 0; }
    bool operator==(const HugeNumber& other) const { return compare(other) == 0; }

    // The integer is turned into a value first, so a negative one compares as zero.
    bool operator>(long value) const;
    bool operator<=(long value) const;
    bool operator==(long value) const;

    // this / other from the two top limbs of the larger operand, in single precision.
    float ratio(const HugeNumber& other) const;

    // Index of the highest non-zero limb; 0 for zero.
    int topLimbIndex() const;
    int64_t limbAt(int index) const;

    // Plain decimal text, also the saved form.
    std::string toString() const;
    // Short form with myriad units, at most maxParts non-zero limbs (at least one).
    std::string toStringWithUnits(int maxParts) const;

    // The largest value the limbs hold: 228 nines.
    static HugeNumber largest();

private:
    // Growth chains keep their running value in binary and write the words back.
    friend class GrowthChain;

    // Four limbs to a word, so that every carry and comparison loop takes four
    // limbs a step; the top word holds limb 56 alone.
    using Word = uint64_t;
    static constexpr int limbsPerWord = 4;
    static constexpr Word wordBase = 10000000000000000ULL;
    static constexpr int wordCount = (limbCount + limbsPerWord - 1) / limbsPerWord;
    static constexpr Word topWordBound = 10000;

    // this := value * factor; value may be this.
    void assignProduct(const HugeNumber& value, float factor);
    // -1, 0 or 1 as this is below, equal to or above other.
    int compare(const HugeNumber& other) const;
    // Sets used from the words below the given bound.
    void trimFrom(int bound);
    // this := largest() when the words in use pass it.
    void saturateIfPast();
    // Trims from the bound, then saturates.
    void settle(int bound);
    // Takes a sum's length, saturating when it passes the words or the top word's bound.
    void settleSum(int length);

    // Only the words below `used` have a value; the rest are never read.
    Word words[wordCount];
    // Words up to the highest non-zero one (0 for zero).
    int used;
};

// The unit written after limb i in the short text form.
extern const std::string hugeNumberUnits[HugeNumber::limbCount];
