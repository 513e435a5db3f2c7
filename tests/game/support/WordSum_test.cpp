// A sum of words writes only the room it is given, on every path: a buffer of
// exactly the stated room on the heap, so that AddressSanitizer (scripts/test-asan)
// sees a word written past it, and guard words after the room in every build,
// since a masked vector store is not looked at by the sanitizer.
#include "game/support/WordSum.h"

#include "tests/game/support/SumPaths.h"
#include "tests/support/RowName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Words = std::vector<uint64_t>;

const uint64_t kGuard = 0xA5A5A5A5A5A5A5A5ULL;
const int kGuardWords = 16;

// The sum word by word with its carry: every word of it, top carry included.
Words referenceSum(const Words& a, const Words& b)
{
    Words sum;
    uint64_t carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
        const uint64_t word = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
        carry = word >= wordSumBase ? 1 : 0;
        sum.push_back(word - carry * wordSumBase);
    }
    if (carry != 0)
        sum.push_back(1);
    return sum;
}

// Operands of every pair of lengths, as random words, as words of nines that
// pass a carry on, and with a top word that carries out.
std::vector<std::pair<Words, Words>> operandPairs()
{
    std::mt19937_64 random(53);
    std::vector<std::pair<Words, Words>> pairs;
    for (int aUsed = 1; aUsed <= wordSumMaxLength; ++aUsed) {
        for (int bUsed = 1; bUsed <= wordSumMaxLength; ++bUsed) {
            Words a(static_cast<std::size_t>(aUsed));
            Words b(static_cast<std::size_t>(bUsed));
            for (uint64_t& word : a)
                word = random() % wordSumBase;
            for (uint64_t& word : b)
                word = random() % wordSumBase;
            a.back() = std::max<uint64_t>(a.back(), 1);
            b.back() = std::max<uint64_t>(b.back(), 1);
            pairs.push_back({a, b});
            Words nines(static_cast<std::size_t>(aUsed), wordSumBase - 1);
            Words one(static_cast<std::size_t>(bUsed), 0);
            one[0] = 1;
            one.back() = std::max<uint64_t>(one.back(), 1);
            pairs.push_back({nines, one});
            Words high = a;
            high.back() = wordSumBase - 1;
            Words alsoHigh = b;
            alsoHigh.back() = wordSumBase - 1;
            pairs.push_back({high, alsoHigh});
        }
    }
    return pairs;
}

class WordSumRoom : public ForcedSumPath
{
protected:
    // Adds into a heap buffer of exactly `room` words, dst apart from the
    // operands or dst the first operand; the answer, and the room's words in sum.
    static int addInRoom(const Words& a, const Words& b, int room, bool intoA, Words& sum)
    {
        std::unique_ptr<uint64_t[]> dst(new uint64_t[static_cast<std::size_t>(room)]());
        if (intoA)
            std::copy(a.begin(), a.end(), dst.get());
        const int length = addWords(dst.get(), room, intoA ? dst.get() : a.data(), static_cast<int>(a.size()), b.data(),
                                    static_cast<int>(b.size()));
        sum.assign(dst.get(), dst.get() + room);
        return length;
    }

    // Whether the words after the room are as they were, with guard words there.
    static bool leavesPastTheRoom(const Words& a, const Words& b, int room)
    {
        Words dst(static_cast<std::size_t>(room + kGuardWords), kGuard);
        addWords(dst.data(), room, a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()));
        return std::all_of(dst.begin() + room, dst.end(), [](uint64_t word) { return word == kGuard; });
    }
};

std::string shapeOf(const Words& a, const Words& b, int room, bool intoA)
{
    return std::to_string(a.size()) + " + " + std::to_string(b.size()) + " words in a room of " + std::to_string(room) +
           (intoA ? ", into the first" : "");
}

TEST_P(WordSumRoom, ASumThatFitsIsWholeAndWritesNothingPastTheRoom)
{
    for (const auto& [a, b] : operandPairs()) {
        const Words expected = referenceSum(a, b);
        const int room = static_cast<int>(expected.size());
        if (room > wordSumMaxLength)
            continue;
        for (bool intoA : {false, true}) {
            Words sum;
            ASSERT_EQ(addInRoom(a, b, room, intoA, sum), room) << shapeOf(a, b, room, intoA);
            ASSERT_EQ(sum, expected) << shapeOf(a, b, room, intoA);
        }
        ASSERT_TRUE(leavesPastTheRoom(a, b, room)) << shapeOf(a, b, room, false);
    }
}

// A carry out of the top needs a word past the longer operand: past the room
// when the room is that long, and past what any sum holds at the longest.
TEST_P(WordSumRoom, ACarryOutPastTheRoomIsToldAndNotWritten)
{
    int carriesOut = 0;
    for (const auto& [a, b] : operandPairs()) {
        const Words expected = referenceSum(a, b);
        const int longer = static_cast<int>(std::max(a.size(), b.size()));
        if (static_cast<int>(expected.size()) == longer)
            continue;
        ++carriesOut;
        std::vector<int> rooms{longer};
        if (longer == wordSumMaxLength)
            rooms.push_back(longer + 1);
        for (int room : rooms) {
            for (bool intoA : {false, true}) {
                Words sum;
                ASSERT_EQ(addInRoom(a, b, room, intoA, sum), -1) << shapeOf(a, b, room, intoA);
                ASSERT_TRUE(std::equal(sum.begin(), sum.begin() + longer, expected.begin()))
                    << shapeOf(a, b, room, intoA);
            }
            ASSERT_TRUE(leavesPastTheRoom(a, b, room)) << shapeOf(a, b, room, false);
        }
    }
    EXPECT_GT(carriesOut, 0) << "no pair carried out of its top word";
}

INSTANTIATE_TEST_SUITE_P(Paths, WordSumRoom, ::testing::ValuesIn(kSumPaths), zgtest::RowName());

}  // namespace
