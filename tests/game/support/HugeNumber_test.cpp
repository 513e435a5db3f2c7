/*
 * Checks HugeNumber case by case. It covers reading text in four-character chunks into limbs below
 * 10000 and keeping only the lowest 228 digits. It covers the plain and the unit forms, the
 * clamped sum and difference, comparisons with values and longs, the ratio, and the floored float
 * product. fromText and fromInt build values through the assignment operators, so every test also
 * uses those. Rows print their name through PrintTo or RowName, so a failure shows which input it
 * was.
 */
#include "game/support/HugeNumber.h"

#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

HugeNumber fromText(const std::string& text)
{
    HugeNumber value;
    value = text;
    return value;
}

HugeNumber fromInt(long number)
{
    HugeNumber value;
    value = number;
    return value;
}

struct TextCase {
    std::string name;
    std::string input;
    std::string plain;
    // Makes gtest show the row's name in failure messages instead of its raw fields.
    friend void PrintTo(const TextCase& row, std::ostream* out) { *out << row.name; }
};

class HugeNumberFromText : public ::testing::TestWithParam<TextCase>
{};

TEST_P(HugeNumberFromText, ReadsEachChunkAsAtolDoesAndNothingWithAMinusSign)
{
    // Each chunk is read separately from the right. For example, 300 nines and then "x" give a
    // last chunk "999x", which reads 999 and prints as 0999. The 224 nines above it fill the
    // remaining 56 limbs.
    const HugeNumber value = fromText(GetParam().input);
    EXPECT_EQ(value.toString(), GetParam().plain) << "input \"" << GetParam().input << "\"";
    // Every limb must stay in 0 to 9999 for every input, including those with a minus sign.
    for (int i = 0; i < HugeNumber::limbCount; ++i) {
        ASSERT_GE(value.limbAt(i), 0);
        ASSERT_LT(value.limbAt(i), 10000);
    }
}

// Chunks of four characters from the right, each read as atol reads it:
// blanks and a plus sign before its digits are passed over and it stops at the
// first other character, so an odd character loses only the rest of its own
// chunk ("1e+06" is the chunks "1" and "e+06", 1 and 0). A minus sign anywhere
// would make a limb negative: the whole text is worth nothing.
INSTANTIATE_TEST_SUITE_P(
    Texts, HugeNumberFromText,
    ::testing::Values(
        TextCase{"Empty", "", "0"}, TextCase{"Zero", "0", "0"}, TextCase{"LeadingZeros", "00012", "12"},
        TextCase{"ThreeLimbs", "123456789", "123456789"}, TextCase{"ZeroInnerLimb", "100000005", "100000005"},
        TextCase{"OneMyriad", "10000", "10000"}, TextCase{"OneFullLimb", "9999", "9999"},
        TextCase{"ElevenDigits", "20000000000", "20000000000"},
        TextCase{"FifteenDigits", "300000000000000", "300000000000000"},
        TextCase{"ThreeHundredDigits", "4" + std::string(299, '3'), std::string(228, '3')},
        TextCase{"MinusSign", "-123", "0"}, TextCase{"MinusSignBeforeTwentyNines", "-99999999999999999999", "0"},
        TextCase{"MinusSignBeforeNineDigits", "-123456789", "0"}, TextCase{"MinusSignInsideAChunk", "99999-1", "0"},
        TextCase{"MinusSignBetweenChunks", "5-1230000", "0"}, TextCase{"PlusSign", "+12", "12"},
        TextCase{"LeadingBlank", " 12", "12"}, TextCase{"LeadingTab", "\t12", "12"},
        TextCase{"TrailingBlank", "12 ", "12"}, TextCase{"BlankInside", "1 2345", "12345"},
        TextCase{"OnlyBlanks", "    ", "0"}, TextCase{"TwoPlusSigns", "++12", "0"},
        TextCase{"TrailingLetters", "12ab", "12"}, TextCase{"OnlyLetters", "abcd", "0"},
        TextCase{"DecimalPoint", "12.5", "12"}, TextCase{"Exponent", "1e+06", "10000"},
        TextCase{"NulInside",
                 std::string("12\0"
                             "34",
                             5),
                 "10002"},
        TextCase{"LetterAfterThreeHundredDigits", std::string(300, '9') + "x", std::string(224, '9') + "0999"}),
    zgtest::RowName());

// The leading 3 is dropped, and 228 digits fill 57 limbs, with the top one at index 56.
TEST(HugeNumberText, KeepsOnlyTheLowest228Digits)
{
    const std::string digits228(228, '7');
    EXPECT_EQ(fromText("3" + digits228).toString(), digits228);
    EXPECT_EQ(fromText(digits228).toString(), digits228);
    EXPECT_EQ(fromText(digits228).topLimbIndex(), 56);
}

TEST(HugeNumberText, PlainFormRoundTripsAndPadsInnerLimbs)
{
    for (const std::string& text :
         std::vector<std::string>{"1", "10000", "100000005", "1000000000000", "98760000054321", std::string(228, '9'),
                                  "1" + std::string(100, '0')}) {
        // Inner limbs print padded to four digits, so 100000005 prints whole as 1, 0000, 0005 and
        // reads back the same.
        EXPECT_EQ(fromText(fromText(text).toString()).toString(), text);
        EXPECT_EQ(fromText(text).toString(), text);
    }
}

TEST(HugeNumberText, IntegersFillLimbsAndNegativesGiveZero)
{
    // A negative long becomes zero, like a text with a minus sign.
    EXPECT_EQ(fromInt(-3).toString(), "0");
    EXPECT_TRUE(fromInt(-3) == 0);
    EXPECT_EQ(fromInt(0).toString(), "0");
    EXPECT_EQ(fromInt(9223372036854775807L).toString(), "9223372036854775807");
    const HugeNumber big = fromInt(123456789);
    // 123456789 splits from the right into 6789, 2345 and 1. The top non-zero limb is at index 2,
    // and an all-zero value reports index 0.
    EXPECT_EQ(big.limbAt(0), 6789);
    EXPECT_EQ(big.limbAt(1), 2345);
    EXPECT_EQ(big.limbAt(2), 1);
    EXPECT_EQ(big.topLimbIndex(), 2);
    EXPECT_EQ(HugeNumber().topLimbIndex(), 0);
    // Assigning a smaller value clears the old upper limbs.
    HugeNumber reused = fromText("123456789012345");
    reused = 7L;
    EXPECT_EQ(reused.toString(), "7");
    reused = fromText("123456789012345");
    reused = std::string("42");
    EXPECT_EQ(reused.toString(), "42");
}

struct UnitsCase {
    std::string value;
    int maxParts;
    std::string expected;
};

TEST(HugeNumberText, ShortFormWithUnits)
{
    const std::vector<UnitsCase> cases = {
        {"0", 2, "0"},
        {"5", 2, "5"},
        {"123456789", 2, "1億2345万"},
        {"123456789", 3, "1億2345万6789"},
        {"123456789", 1, "1億"},
        {"123456789", 0, "1億"},
        {"123456789", -4, "1億"},
        // A zero limb is skipped and does not count as a part.
        {"100000005", 2, "1億5"},
        {"10000", 2, "1万"},
        {"1000000000000", 2, "1兆"},
        {"1" + std::string(68, '0'), 2, "1憎"},
        {"1" + std::string(124, '0'), 2, "1恵"},
        // Above position 31 the limbs carry no unit.
        {"1" + std::string(128, '0') + "0002", 2, "12"},
    };
    // Non-zero limbs from the top each print with the unit of their position, up to maxParts
    // parts, and a count below 1 still gives one part. For example, 1 followed by 128 zeros and
    // 0002 has its 1 at limb 33, which has no unit. The next non-zero limb prints 2, so the result
    // is "12".
    for (const auto& c : cases) {
        EXPECT_EQ(fromText(c.value).toStringWithUnits(c.maxParts), c.expected)
            << c.value << " with " << c.maxParts << " parts";
    }
}

TEST(HugeNumberUnits, TableHoldsTheMyriadUnits)
{
    // Index 0 has no unit, each of indices 1 to 31 holds one three-byte UTF-8 character, and every
    // index from 32 up is empty.
    EXPECT_EQ(hugeNumberUnits[0], "");
    EXPECT_EQ(hugeNumberUnits[1], "万");
    EXPECT_EQ(hugeNumberUnits[2], "億");
    EXPECT_EQ(hugeNumberUnits[17], "\xE6\x86\x8E");  // U+618E, not the look-alike U+50E7
    EXPECT_EQ(hugeNumberUnits[31], "恵");
    for (int i = 1; i <= 31; ++i)
        EXPECT_EQ(hugeNumberUnits[i].size(), 3u) << i;
    for (int i = 32; i < HugeNumber::limbCount; ++i)
        EXPECT_TRUE(hugeNumberUnits[i].empty()) << i;
}

struct ArithmeticCase {
    std::string left;
    std::string right;
    std::string sum;
    std::string difference;
};

TEST(HugeNumberArithmetic, CarriesAndBorrows)
{
    const std::string max228(228, '9');
    const std::vector<ArithmeticCase> cases = {
        {"7", "9", "16", "0"},
        {"9", "9", "18", "0"},
        {"10000", "1", "10001", "9999"},
        {"9999", "1", "10000", "9998"},
        {"100000000", "1", "100000001", "99999999"},
        {"99999999", "1", "100000000", "99999998"},
        {"1000000000000", "999999999999", "1999999999999", "1"},
        {"123456789", "123456789", "246913578", "0"},
        {"0", "5", "5", "0"},
        // Carries through whole words of nines, and through a word whose sum is all nines.
        {std::string(48, '9'), "1", "1" + std::string(48, '0'), std::string(47, '9') + "8"},
        {"1", std::string(48, '9'), "1" + std::string(48, '0'), "0"},
        {"5" + std::string(15, '0') + "5" + std::string(15, '0'),
         "4" + std::string(15, '9') + "5" + std::string(15, '0'), "1" + std::string(32, '0'),
         "1" + std::string(16, '0')},
        // A sum past the largest value stays at it.
        {max228, "1", max228, std::string(227, '9') + "8"},
        {"1", max228, max228, "0"},
        {max228, max228, max228, "0"},
        {"5" + std::string(227, '0'), "5" + std::string(227, '0'), max228, "0"},
    };
    // Each row is checked through +, -, += and -=, and the value returned by += must hold the sum
    // too.
    for (const auto& c : cases) {
        const HugeNumber a = fromText(c.left);
        const HugeNumber b = fromText(c.right);
        EXPECT_EQ((a + b).toString(), c.sum) << c.left << " + " << c.right;
        EXPECT_EQ((a - b).toString(), c.difference) << c.left << " - " << c.right;
        HugeNumber compound = a;
        const HugeNumber returned = (compound += b);
        EXPECT_EQ(compound.toString(), c.sum);
        EXPECT_EQ(returned.toString(), c.sum);
        compound = a;
        compound -= b;
        EXPECT_EQ(compound.toString(), c.difference);
    }
}

TEST(HugeNumberArithmetic, FullPurseStaysFull)
{
    // largest() is 228 nines, and adding 8 leaves it unchanged. Subtracting 8 afterwards therefore
    // gives nines ending in 1, and adding 100 clamps back to the largest value.
    HugeNumber purse = HugeNumber::largest();
    EXPECT_EQ(purse.toString(), std::string(228, '9'));
    purse += fromInt(8);
    EXPECT_EQ(purse.toString(), std::string(228, '9'));
    EXPECT_EQ(purse.limbAt(56), 9999);
    EXPECT_EQ(purse.topLimbIndex(), 56);
    purse -= fromInt(8);
    EXPECT_EQ(purse.toString(), std::string(227, '9') + "1");
    purse += fromText("100");
    EXPECT_EQ(purse.toString(), std::string(228, '9'));
}

struct CompareCase {
    std::string left;
    std::string right;
    int order;  // -1, 0, 1
};

TEST(HugeNumberCompare, OrdersByTopLimbFirst)
{
    const std::vector<CompareCase> cases = {
        {"0", "0", 0},
        {"1", "0", 1},
        {"9999", "10000", -1},
        {"10000", "9999", 1},
        {"123456789", "123456789", 0},
        {"123456789", "123456790", -1},
        {"200000000", "199999999", 1},
        {std::string(200, '1'), std::string(199, '9'), 1},
    };
    // The top limb decides first, so 200 ones beat 199 nines even though every digit is smaller.
    for (const auto& c : cases) {
        const HugeNumber a = fromText(c.left);
        const HugeNumber b = fromText(c.right);
        EXPECT_EQ(a >= b, c.order >= 0) << c.left << " vs " << c.right;
        EXPECT_EQ(a > b, c.order > 0) << c.left << " vs " << c.right;
        EXPECT_EQ(a < b, c.order < 0) << c.left << " vs " << c.right;
    }
}

TEST(HugeNumberCompare, IntegersAreTurnedIntoValuesFirst)
{
    // A long is made into a HugeNumber before comparing, so -5 compares as zero: equal to zero and
    // not below it.
    const HugeNumber zero;
    EXPECT_TRUE(zero == 0);
    EXPECT_TRUE(zero == -5);  // a negative integer compares as zero
    EXPECT_FALSE(zero > -5);
    EXPECT_TRUE(zero <= 0);
    const HugeNumber big = fromText("100000000000000000000");
    EXPECT_TRUE(big > 9223372036854775807L);
    EXPECT_FALSE(big <= 9223372036854775807L);
    EXPECT_FALSE(big == 0);
    EXPECT_TRUE(fromInt(10000) == 10000);
    EXPECT_TRUE(fromInt(10000) > 9999);
    EXPECT_TRUE(fromInt(10000) <= 10000);
}

struct RatioCase {
    std::string left;
    std::string right;
    float expected;
};

TEST(HugeNumberRatio, UsesTheTwoTopLimbsOfTheLargerOperand)
{
    // Both operands are read at the two top limb positions of the larger one. For example,
    // 100000000 / 30000 is 10000 / 3 = 3333.33, and 100000001 / 1 gives 0 because the divisor is 0
    // at those positions. A zero operand also gives 0.
    const std::vector<RatioCase> cases = {
        {"5", "10", 0.5f},
        {"100000000", "30000", 3333.3333f},
        {"100000001", "1", 0.0f},
        {"123", "0", 0.0f},
        {"0", "123", 0.0f},
        {"600000000", "1200000000", 0.5f},
        // Everything below the two top limbs is ignored.
        {"100009999", "100000000", 1.0f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(fromText(c.left).ratio(fromText(c.right)), c.expected) << c.left << " / " << c.right;
    }
}

struct ProductCase {
    std::string value;
    float factor;
    int times;
    std::string expected;
};

TEST(HugeNumberProduct, GameExamplesAndTruncation)
{
    // 2250900 × 1.04 is exactly 2340936, but 1.04f lies slightly below 1.04, so the floored
    // product is 2340935. A negative factor gives 0.
    const std::vector<ProductCase> cases = {
        {"10001", 1.5f, 1, "15001"},
        {"12345", 2.0f, 1, "24690"},
        {"123456789", 0.0f, 1, "0"},
        {"92", 1.04f, 1, "95"},
        {"65", 1.1f, 1, "71"},
        {"300", 3.7f, 2, "4107"},
        {"280", 1.08f, 40, "5986"},
        // Near a whole number of the next limb the product keeps every unit.
        {"2250900", 1.04f, 1, "2340935"},
        {"2536935054", 1.04f, 1, "2638412359"},
        {"13", static_cast<float>(1.0 / 1.1), 1, "11"},
        {"1", 0.5f, 1, "0"},
        {"5", -2.0f, 1, "0"},
        {"99999999", 10000.0f, 1, "999999990000"},
        // Past the top limb the product stays at the largest value.
        {"5" + std::string(227, '0'), 4.0f, 1, std::string(228, '9')},
        {"5" + std::string(227, '0'), 2.0f, 1, std::string(228, '9')},
        {std::string(228, '9'), 1.04f, 1, std::string(228, '9')},
        {std::string(228, '9'), 3.0e38f, 1, std::string(228, '9')},
        {"1" + std::string(200, '0'), 1.0e30f, 1, std::string(228, '9')},
        // A word the part carried up from the word below takes past its base, alone and
        // passing the carry on through a word of nines (16 digits a word: 3 x 3333... is all nines).
        {"3333333333333333"
         "5000000000000000",
         3.0f, 1, "1" + std::string(16, '0') + "5" + std::string(15, '0')},
        {"3333333333333333"
         "3333333333333333"
         "5000000000000000",
         3.0f, 1, "1" + std::string(32, '0') + "5" + std::string(15, '0')},
        {"3333333333333333"
         "3333333333333333"
         "5000000000000000",
         1.5f, 1, "5" + std::string(31, '0') + "25" + std::string(14, '0')},
        // A full purse shrinks by the exact product, not from a wrapped value.
        {std::string(228, '9'), 0.5f, 1, "4" + std::string(227, '9')},
    };
    for (const auto& c : cases) {
        HugeNumber value = fromText(c.value);
        for (int i = 0; i < c.times; ++i)
            value *= c.factor;
        EXPECT_EQ(value.toString(), c.expected) << c.value << " x " << c.factor << " ^" << c.times;
    }
}

}  // namespace
