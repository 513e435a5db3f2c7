#include "support/HugeNumber.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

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
    HugeNumber result;
    // Zero, negative and non-finite factors give zero: a value is never negative.
    if (!(factor > 0.0f) || std::isinf(factor) || used == 0) return result;

    // factor == mantissa * 2^shift exactly, with an odd integer mantissa below 2^24.
    int exponent = 0;
    const float fraction = std::frexp(factor, &exponent);
    int64_t mantissa = static_cast<int64_t>(std::ldexp(fraction, 24));
    int shift = exponent - 24;
    while ((mantissa & 1) == 0) {
        mantissa >>= 1;
        ++shift;
    }

    // Exact value * mantissa; a mantissa below 10^8 adds at most two limbs.
    int64_t wide[count + 2] = {};
    int wideUsed = 0;
    int64_t carry = 0;
    for (; wideUsed < used; ++wideUsed) {
        const int64_t product = limbs[wideUsed] * mantissa + carry;
        wide[wideUsed] = product % base;
        carry = product / base;
    }
    for (; carry != 0; ++wideUsed) {
        wide[wideUsed] = carry % base;
        carry /= base;
    }

    if (shift >= 0) {
        // Doubling in steps of at most 2^32 keeps every limb product inside 64 bits;
        // whatever passes the top limb is dropped.
        wideUsed = std::min(wideUsed, count);
        while (shift > 0) {
            const int step = std::min(shift, 32);
            shift -= step;
            carry = 0;
            for (int i = 0; i < wideUsed; ++i) {
                const int64_t product = (wide[i] << step) + carry;
                wide[i] = product % base;
                carry = product / base;
            }
            while (carry != 0 && wideUsed < count) {
                wide[wideUsed++] = carry % base;
                carry /= base;
            }
        }
    } else {
        // Long division by 2^-shift from the top limb down, in steps of at most 2^48,
        // truncating toward zero; the limbs above the top take part so that the low
        // limbs of the quotient are exact.
        int remaining = -shift;
        while (remaining > 0 && wideUsed > 0) {
            const int step = std::min(remaining, 48);
            remaining -= step;
            const int64_t mask = (int64_t{1} << step) - 1;
            int64_t rest = 0;
            for (int i = wideUsed - 1; i >= 0; --i) {
                rest = rest * base + wide[i];
                wide[i] = rest >> step;
                rest &= mask;
            }
            while (wideUsed > 0 && wide[wideUsed - 1] == 0) --wideUsed;
        }
    }

    const int bound = std::min(wideUsed, count);
    std::copy(wide, wide + bound, result.limbs);
    result.trimFrom(bound);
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
    *this = *this * factor;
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
