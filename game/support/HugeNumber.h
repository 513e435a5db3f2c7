#pragma once

#include <cstdint>
#include <string>

// A non-negative integer of up to 228 decimal digits, held as 57 base-10000
// limbs, least significant first. Every coin amount, price and unit stat of the
// game is one of these; values are copied freely, so there is no heap memory.
class HugeNumber {
public:
    static constexpr int limbCount = 57;
    static constexpr int64_t limbBase = 10000;

    HugeNumber();
    // The same values as the assignments below.
    explicit HugeNumber(long value);
    explicit HugeNumber(const std::string& text);

    HugeNumber(const HugeNumber& other) = default;
    HugeNumber& operator=(const HugeNumber& other) = default;
    // A negative integer gives zero.
    HugeNumber& operator=(long value);
    // Decimal text, read in chunks of four digits from the right; never rejected.
    HugeNumber& operator=(const std::string& text);

    HugeNumber operator+(const HugeNumber& other) const;
    // Floored at zero: a larger right operand gives zero.
    HugeNumber operator-(const HugeNumber& other) const;
    // The exact product with the float's exact value, truncated toward zero.
    HugeNumber operator*(float factor) const;

    HugeNumber& operator+=(const HugeNumber& other);
    HugeNumber& operator-=(const HugeNumber& other);
    HugeNumber& operator*=(float factor);

    bool operator>=(const HugeNumber& other) const;
    bool operator>(const HugeNumber& other) const;
    bool operator<(const HugeNumber& other) const;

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

private:
    // Growth chains keep their running value in binary and write the limbs back.
    friend class GrowthChain;

    // -1, 0 or 1 as this is below, equal to or above other.
    int compare(const HugeNumber& other) const;
    // Sets used from the limbs below the given bound.
    void trimFrom(int bound);

    int64_t limbs[limbCount];
    // Limbs up to the highest non-zero one (0 for zero); every limb from here on is 0.
    // Keeping it lets each operation touch only the limbs in use.
    int used;
};

// The unit written after limb i in the short text form.
extern const std::string hugeNumberUnits[HugeNumber::limbCount];
