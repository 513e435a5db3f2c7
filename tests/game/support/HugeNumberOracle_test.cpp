/*
 * Checks HugeNumber against GMP's exact integers and rationals on random values of up to 228
 * digits. Products, sums, differences and comparisons must match the exact answer after
 * HugeNumber's own limits: sums stop at 10^228 - 1, negative differences become zero, and products
 * are floored from the float's exact binary value. Exact owns one mpz_t for its lifetime, while
 * saturate, exactProduct and saturatedSum build the expected texts. The sum tests run once per
 * entry of kSumPaths, and a last test checks which path is chosen on the running CPU.
 */
#include "game/support/HugeNumber.h"
#include "game/support/WordSum.h"
#include "tests/game/support/SumPaths.h"
#include "tests/support/RowName.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

// Checks the huge-number arithmetic against GMP's exact integers and rationals.
namespace {

// Owns one GMP integer. Copying is deleted so that no two objects clear the same mpz_t, and the
// text constructor reads base-10 digits.
class Exact
{
public:
    Exact() { mpz_init(value); }
    explicit Exact(const std::string& text) { mpz_init_set_str(value, text.c_str(), 10); }
    ~Exact() { mpz_clear(value); }
    Exact(const Exact&) = delete;
    Exact& operator=(const Exact&) = delete;

    std::string text() const
    {
        // mpz_sizeinbase may overstate by one digit, and the buffer also needs room for a sign and
        // the closing zero.
        std::vector<char> buffer(mpz_sizeinbase(value, 10) + 2);
        mpz_get_str(buffer.data(), 10, value);
        return buffer.data();
    }

    mpz_t value;
};

// A huge number stays at 10^228 - 1, the largest value it holds, rather than wrap.
void saturate(mpz_t value)
{
    mpz_t largest;
    mpz_init(largest);
    mpz_ui_pow_ui(largest, 10, 228);
    mpz_sub_ui(largest, largest, 1);
    if (mpz_cmp(value, largest) > 0)
        mpz_set(value, largest);
    mpz_clear(largest);
}

// floor(value * factor) with the factor's exact binary value, at most 10^228 - 1.
std::string exactProduct(const std::string& value, float factor)
{
    mpq_t product;
    mpq_t scale;
    mpq_init(product);
    mpq_init(scale);
    mpq_set_str(product, value.c_str(), 10);
    // mpq_set_d takes the double exactly, so the scale is the float's binary value; for example,
    // 1.04f lies slightly below 1.04.
    mpq_set_d(scale, static_cast<double>(factor));
    mpq_mul(product, product, scale);
    Exact result;
    // The floored quotient of numerator by denominator is plain truncation here, since both inputs
    // are non-negative.
    mpz_fdiv_q(result.value, mpq_numref(product), mpq_denref(product));
    saturate(result.value);
    mpq_clear(product);
    mpq_clear(scale);
    return result.text();
}

std::string randomDigits(std::mt19937_64& random, int maxDigits)
{
    std::uniform_int_distribution<int> lengthPick(1, maxDigits);
    std::uniform_int_distribution<int> digitPick(0, 9);
    const int length = lengthPick(random);
    std::string digits;
    // The first digit is never zero, so the length is the digit count. The expression '1' + d % 9
    // maps 0 to 9 onto 1 to 9, with 1 twice as likely as the others.
    digits.push_back(static_cast<char>('1' + digitPick(random) % 9));
    for (int i = 1; i < length; ++i)
        digits.push_back(static_cast<char>('0' + digitPick(random)));
    // Runs of zeros and nines are where limb carries go wrong.
    if (length > 8 && digitPick(random) < 3) {
        const char run = digitPick(random) < 5 ? '0' : '9';
        // start falls in 1 to length-4, so the top digit is never overwritten, and the run covers
        // up to eight digits within the number.
        const int start = 1 + static_cast<int>(random() % (length - 4));
        for (int i = start; i < length && i < start + 8; ++i)
            digits[i] = run;
    }
    return digits;
}

float randomFactor(std::mt19937_64& random)
{
    // A fixed list of factors above and below 1, several of whose float values lie off short
    // decimals.
    static const std::vector<float> gameFactors = {1.03f,
                                                   1.04f,
                                                   1.05f,
                                                   1.06f,
                                                   1.08f,
                                                   1.2f,
                                                   1.3f,
                                                   1.16f,
                                                   1.6f,
                                                   2.4f,
                                                   3.7f,
                                                   1.02f,
                                                   1.1f,
                                                   static_cast<float>(1.0 / 1.05),
                                                   static_cast<float>(1.0 / 2.15),
                                                   0.1f,
                                                   1.35f,
                                                   0.02f,
                                                   1.0f + static_cast<float>(8.0 / 1234.0),
                                                   1.0f + static_cast<float>(9.0 / 9999.0) * 7.0f};
    // Each of four kinds has equal odds: a listed factor, any factor in [0, 10), a factor from
    // about 2^-121 to below 2^79, or one near 1.
    switch (random() % 4) {
    case 0: return gameFactors[random() % gameFactors.size()];
    case 1: return std::uniform_real_distribution<float>(0.0f, 10.0f)(random);
    case 2:
        // Very small and very large factors: long divisions and long shifts.
        return std::ldexp(std::uniform_real_distribution<float>(0.5f, 1.0f)(random),
                          static_cast<int>(random() % 200) - 120);
    default: return std::uniform_real_distribution<float>(0.9f, 1.1f)(random);
    }
}

TEST(HugeNumberOracle, ProductIsTheExactTruncatedValue)
{
    // A fixed seed makes every failure repeat with the same inputs.
    std::mt19937_64 random(20261213);
    for (int round = 0; round < 4000; ++round) {
        const std::string digits = randomDigits(random, 228);
        const float factor = randomFactor(random);
        HugeNumber value;
        value = digits;
        ASSERT_EQ((value * factor).toString(), exactProduct(digits, factor)) << digits << " x " << factor;
    }
}

// A product divides by the factor's power of two with one of two long divisions,
// chosen by the shift: every shift on both sides of the choice, with mantissas of
// every width, on long values whose remainders reach the top of their range.
TEST(HugeNumberOracle, ProductsAtEveryShift)
{
    std::mt19937_64 random(2026);
    for (int shift = 0; shift <= 48; ++shift) {
        for (const int mantissa : {1, 3, 0x1ffff, 0xa3d70b, 0xffffff}) {
            // The factor is the mantissa times 2^-shift; for example, mantissa 3 with shift 2 is
            // 0.75. 0xffffff is the widest 24-bit float mantissa.
            const float factor = std::ldexp(static_cast<float>(mantissa), -shift);
            for (int round = 0; round < 20; ++round) {
                const std::string digits = randomDigits(random, 228);
                ASSERT_EQ((HugeNumber(digits) * factor).toString(), exactProduct(digits, factor))
                    << digits << " x " << mantissa << " / 2^" << shift;
            }
        }
    }
}

TEST(HugeNumberOracle, RepeatedGrowthMatchesStepByStepTruncation)
{
    std::mt19937_64 random(7);
    for (int chain = 0; chain < 20; ++chain) {
        // Starting from at most six digits, 300 steps let growing factors reach the cap and
        // shrinking ones reach zero.
        std::string exact = randomDigits(random, 6);
        HugeNumber value;
        value = exact;
        const float factor = randomFactor(random);
        for (int level = 0; level < 300; ++level) {
            value *= factor;
            // The oracle floors after every step, as *= does, not once at the end.
            exact = exactProduct(exact, factor);
            ASSERT_EQ(value.toString(), exact) << "chain " << chain << " step " << level;
        }
    }
}

TEST(HugeNumberOracle, SumAndFlooredDifference)
{
    std::mt19937_64 random(99);
    for (int round = 0; round < 3000; ++round) {
        const std::string left = randomDigits(random, 228);
        // The right operand is either up to 228 digits long or at most 12, so both long and short
        // operands meet long ones.
        const std::string right = randomDigits(random, random() % 2 ? 228 : 12);
        HugeNumber a;
        HugeNumber b;
        a = left;
        b = right;
        Exact x(left);
        Exact y(right);
        Exact sum;
        mpz_add(sum.value, x.value, y.value);
        saturate(sum.value);
        ASSERT_EQ((a + b).toString(), sum.text()) << left << " + " << right;
        Exact difference;
        mpz_sub(difference.value, x.value, y.value);
        // A negative exact difference is clamped to zero to match the floored subtraction.
        if (mpz_sgn(difference.value) < 0)
            mpz_set_ui(difference.value, 0);
        ASSERT_EQ((a - b).toString(), difference.text()) << left << " - " << right;
        const int order = mpz_cmp(x.value, y.value);
        ASSERT_EQ(a > b, order > 0);
        ASSERT_EQ(a < b, order < 0);
        ASSERT_EQ(a >= b, order >= 0);
    }
}

using EverySumPath = ForcedSumPath;

std::string saturatedSum(const std::string& left, const std::string& right)
{
    Exact x(left);
    Exact y(right);
    Exact sum;
    mpz_add(sum.value, x.value, y.value);
    saturate(sum.value);
    return sum.text();
}

// Text alone would hide a word left at the base: its sixteen digits print as zeros.
::testing::AssertionResult holds(const HugeNumber& value, const std::string& exact)
{
    // Comparing with a value read back from the exact text catches a word that prints the same
    // digits but holds a different value.
    if (value.toString() == exact && value == HugeNumber(exact))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value.toString() << " where " << exact << " was due";
}

TEST_P(EverySumPath, SumsAreExact)
{
    std::mt19937_64 random(31);
    for (int round = 0; round < 3000; ++round) {
        const std::string left = randomDigits(random, 228);
        const std::string right = randomDigits(random, random() % 2 ? 228 : 40);
        HugeNumber a(left);
        const HugeNumber b(right);
        const std::string sum = saturatedSum(left, right);
        ASSERT_TRUE(holds(a + b, sum)) << left << " + " << right;
        ASSERT_TRUE(holds(b + a, sum)) << right << " + " << left;
        a += b;
        ASSERT_TRUE(holds(a, sum)) << left << " += " << right;
        HugeNumber twice(left);
        // Adding a value to itself covers the case where both operands are the same object.
        twice += twice;
        ASSERT_TRUE(holds(twice, saturatedSum(left, left))) << left << " doubled";
    }
}

// A carry that runs through every word of nines to the top, at every length,
// across the boundary of the vectors too.
TEST_P(EverySumPath, CarriesRunThroughEveryWord)
{
    // For each length, the nines get 1 added, which carries through every digit, and also
    // 10^(length-1), which carries only from the top. At 228 digits both sums saturate.
    for (int length = 1; length <= 228; ++length) {
        const std::string nines(static_cast<size_t>(length), '9');
        for (const std::string& one : {std::string("1"), "1" + std::string(static_cast<size_t>(length - 1), '0')}) {
            ASSERT_TRUE(holds(HugeNumber(nines) + HugeNumber(one), saturatedSum(nines, one))) << nines << " + " << one;
        }
    }
}

// Each sum test runs once per path in kSumPaths, and RowName names the rows.
INSTANTIATE_TEST_SUITE_P(Paths, EverySumPath, ::testing::ValuesIn(kSumPaths), zgtest::RowName());

TEST(SumPathChoice, TheWidestPathTheCpuRunsIsTaken)
{
    // The AVX-512 path is expected whenever the CPU can run it, and the portable path otherwise.
    const WordSumPath widest = cpuRunsWordSumPath(WordSumPath::Avx512) ? WordSumPath::Avx512 : WordSumPath::Portable;
    EXPECT_EQ(currentWordSumPath(), widest);
}

}  // namespace
