#include "support/HugeNumber.h"

#include "support/ExactFactor.h"

#include <algorithm>
#include <cctype>
#include <cmath>

const std::string hugeNumberUnits[HugeNumber::limbCount] = {
    "",   "万", "億", "兆", "京", "垓", "秭", "穰", "溝", "澗", "正",
    "載", "極", "恒", "河", "沙", "阿", "憎", "祇", "那", "由", "多",
    "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵",
    // Positions 32 and above carry no unit.
};

namespace {

constexpr int64_t base = HugeNumber::limbBase;
constexpr int count = HugeNumber::limbCount;

// Reads one chunk of at most four characters the way atol reads a string:
// leading blanks, an optional sign, then digits up to the first non-digit.
int64_t readChunk(const char* text, size_t length) {
    size_t i = 0;
    while (i < length && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int64_t value = 0;
    while (i < length && text[i] >= '0' && text[i] <= '9') {
        value = value * 10 + (text[i] - '0');
        ++i;
    }
    // A tampered text with a minus sign must not break the limb range.
    return negative ? 0 : value;
}

// Room for a product: 57 limbs, one of padding to whole pairs, two of carry, and spare.
constexpr int workLimbs = count + 5;
// Division steps stay at or below 2^36 so that every intermediate fits in 64 bits.
constexpr int maxShift = 36;
constexpr uint64_t pairBase = base * base;

// Replaces the length limbs of work with floor(value * multiplier / 2^shift) and
// returns the new length; multiplier at most 2^24, shift at most maxShift. Limbs
// are taken in pairs (base 10^8): a long division from the top pair down, then
// one pass of carries from the bottom up.
int scaleLimbs(int64_t* work, int length, int64_t multiplier, int shift) {
    if (length == 0) return 0;
    if (length % 2 != 0) work[length++] = 0;
    const int pairs = length / 2;
    // Unsigned: every value here is non-negative, and unsigned division by a constant is cheaper.
    uint64_t quotients[workLimbs / 2];
    const uint64_t factor = static_cast<uint64_t>(multiplier);
    const uint64_t mask = (uint64_t{1} << shift) - 1;
    uint64_t rest = 0;
    for (int k = pairs - 1; k >= 0; --k) {
        const uint64_t pair = static_cast<uint64_t>(work[2 * k] + work[2 * k + 1] * base);
        const uint64_t part = rest * pairBase + pair * factor;  // below 2^36 * 10^8 + 10^8 * 2^24
        quotients[k] = part >> shift;
        rest = part & mask;
    }
    uint64_t carry = 0;
    for (int k = 0; k < pairs; ++k) {
        const uint64_t value = quotients[k] + carry;
        const uint64_t low = value % pairBase;
        carry = value / pairBase;
        work[2 * k] = static_cast<int64_t>(low % base);
        work[2 * k + 1] = static_cast<int64_t>(low / base);
    }
    for (; carry != 0; carry /= base) work[length++] = static_cast<int64_t>(carry % base);
    while (length > 0 && work[length - 1] == 0) --length;
    return length;
}

// Appends a limb as exactly four digits with leading zeros.
void appendFourDigits(std::string& out, int64_t limb) {
    char digits[4];
    for (int i = 3; i >= 0; --i) {
        digits[i] = static_cast<char>('0' + limb % 10);
        limb /= 10;
    }
    out.append(digits, 4);
}

}  // namespace

HugeNumber::HugeNumber() : limbs{}, used(0) {}

HugeNumber::HugeNumber(long value) : HugeNumber() { *this = value; }

HugeNumber::HugeNumber(const std::string& text) : HugeNumber() { *this = text; }

void HugeNumber::trimFrom(int bound) {
    used = bound;
    while (used > 0 && limbs[used - 1] == 0) --used;
}

HugeNumber& HugeNumber::operator=(long value) {
    std::fill(limbs, limbs + used, 0);
    used = 0;
    uint64_t rest = value < 0 ? 0 : static_cast<uint64_t>(value);
    while (rest > 0) {
        limbs[used++] = static_cast<int64_t>(rest % base);
        rest /= base;
    }
    return *this;
}

HugeNumber& HugeNumber::operator=(const std::string& text) {
    std::fill(limbs, limbs + used, 0);
    const size_t length = text.size();
    int chunk = 0;
    for (; chunk < count && 4 * static_cast<size_t>(chunk) < length; ++chunk) {
        const size_t end = length - 4 * chunk;
        const size_t start = end >= 4 ? end - 4 : 0;
        limbs[chunk] = readChunk(text.data() + start, end - start);
    }
    trimFrom(chunk);
    return *this;
}

HugeNumber HugeNumber::operator+(const HugeNumber& other) const {
    HugeNumber result;
    const int span = std::max(used, other.used);
    int64_t carry = 0;
    for (int i = 0; i < span; ++i) {
        const int64_t sum = limbs[i] + other.limbs[i] + carry;
        carry = sum >= base ? 1 : 0;
        result.limbs[i] = sum - carry * base;
    }
    int bound = span;
    if (carry != 0 && span < count) result.limbs[bound++] = carry;  // beyond the top it is dropped
    result.trimFrom(bound);
    return result;
}

HugeNumber HugeNumber::operator-(const HugeNumber& other) const {
    HugeNumber result;
    if (compare(other) <= 0) return result;
    int64_t borrow = 0;
    for (int i = 0; i < used; ++i) {
        int64_t difference = limbs[i] - other.limbs[i] - borrow;
        borrow = difference < 0 ? 1 : 0;
        result.limbs[i] = difference + borrow * base;
    }
    result.trimFrom(used);
    return result;
}

HugeNumber HugeNumber::operator*(float factor) const {
    HugeNumber result = *this;
    result *= factor;
    return result;
}

HugeNumber& HugeNumber::operator+=(const HugeNumber& other) {
    *this = *this + other;
    return *this;
}

HugeNumber& HugeNumber::operator-=(const HugeNumber& other) {
    *this = *this - other;
    return *this;
}

HugeNumber& HugeNumber::operator*=(float factor) {
    // Zero, negative and non-finite factors give zero: a value is never negative.
    if (!(factor > 0.0f) || std::isinf(factor)) {
        *this = 0L;
        return *this;
    }
    const ExactFactor exact = exactFactor(factor);
    const int64_t mantissa = exact.mantissa;
    int exponent = exact.exponent;

    int64_t work[workLimbs];
    std::copy(limbs, limbs + used, work);
    int length = used;
    if (exponent >= 0) {
        // Whatever passes the top limb is dropped, which commutes with multiplying.
        length = std::min(scaleLimbs(work, length, mantissa, 0), count);
        for (; exponent > 0 && length > 0; exponent -= std::min(exponent, 24)) {
            length = std::min(scaleLimbs(work, length, int64_t{1} << std::min(exponent, 24), 0), count);
        }
    } else {
        // The whole product takes part in the division, so that its low limbs are exact.
        int shift = -exponent;
        length = scaleLimbs(work, length, mantissa, std::min(shift, maxShift));
        for (shift -= std::min(shift, maxShift); shift > 0 && length > 0; shift -= std::min(shift, maxShift)) {
            length = scaleLimbs(work, length, 1, std::min(shift, maxShift));
        }
        length = std::min(length, count);
    }
    const int previous = used;
    std::copy(work, work + length, limbs);
    if (length < previous) std::fill(limbs + length, limbs + previous, 0);
    trimFrom(length);
    return *this;
}

int HugeNumber::compare(const HugeNumber& other) const {
    if (used != other.used) return used < other.used ? -1 : 1;
    for (int i = used - 1; i >= 0; --i) {
        if (limbs[i] != other.limbs[i]) return limbs[i] < other.limbs[i] ? -1 : 1;
    }
    return 0;
}

bool HugeNumber::operator>=(const HugeNumber& other) const { return compare(other) >= 0; }
bool HugeNumber::operator>(const HugeNumber& other) const { return compare(other) > 0; }
bool HugeNumber::operator<(const HugeNumber& other) const { return compare(other) < 0; }

bool HugeNumber::operator>(long value) const {
    HugeNumber other;
    other = value;
    return compare(other) > 0;
}

bool HugeNumber::operator<=(long value) const { return !(*this > value); }

bool HugeNumber::operator==(long value) const {
    HugeNumber other;
    other = value;
    return compare(other) == 0;
}

float HugeNumber::ratio(const HugeNumber& other) const {
    const int top = std::max(topLimbIndex(), other.topLimbIndex());
    const int terms = std::min(top + 1, 2);
    float mine = 0.0f;
    float theirs = 0.0f;
    for (int k = 0; k < terms; ++k) {
        const double weight = 1e8 / std::pow(10000.0, k);
        mine = static_cast<float>(mine + static_cast<double>(limbs[top - k]) * weight);
        theirs = static_cast<float>(theirs + static_cast<double>(other.limbs[top - k]) * weight);
    }
    if (mine == 0.0f || theirs == 0.0f) return 0.0f;
    return mine / theirs;
}

int HugeNumber::topLimbIndex() const { return used > 0 ? used - 1 : 0; }

int64_t HugeNumber::limbAt(int index) const {
    return index >= 0 && index < count ? limbs[index] : 0;
}

std::string HugeNumber::toString() const {
    if (used == 0) return "0";
    std::string out = std::to_string(limbs[used - 1]);
    out.reserve(out.size() + 4 * (used - 1));
    for (int i = used - 2; i >= 0; --i) appendFourDigits(out, limbs[i]);
    return out;
}

std::string HugeNumber::toStringWithUnits(int maxParts) const {
    if (used == 0) return "0";
    const int limit = std::max(maxParts, 1);
    std::string out;
    int parts = 0;
    for (int i = used - 1; i >= 0 && parts < limit; --i) {
        if (limbs[i] == 0) continue;  // a zero limb is skipped and does not count
        out += std::to_string(limbs[i]);
        out += hugeNumberUnits[i];
        ++parts;
    }
    return out;
}
