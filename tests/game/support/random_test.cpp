#include "game/support/Random.h"

#include <gtest/gtest.h>

#include <vector>

TEST(GameRand, FollowsTheSeededSequenceWhenNoSourceIsInstalled)
{
    cocos2d::SeededRandom::seed(1234);
    const int first = cocos2d::SeededRandom::next();
    const int second = cocos2d::SeededRandom::next();
    cocos2d::SeededRandom::seed(1234);
    EXPECT_EQ(gameRand(), first);
    EXPECT_EQ(gameRand(), second);
}

// The sequence is the standard's mt19937 on every platform: from its default
// seed 5489 the 10000th output is 4123659995, of which a draw keeps the top 31 bits.
TEST(GameRand, SeededSequenceIsTheSameOnEveryPlatform)
{
    cocos2d::SeededRandom::seed(5489);
    for (int draw = 1; draw < 10000; ++draw)
        cocos2d::SeededRandom::next();
    EXPECT_EQ(cocos2d::SeededRandom::next(), static_cast<int>(4123659995u >> 1));
}

TEST(GameRand, ScopedSourcesNestAndRestore)
{
    std::vector<int> outer{7, 8};
    size_t o = 0;
    ScopedRandomSource outerScope([&] { return outer[o++]; });
    EXPECT_EQ(gameRand(), 7);
    {
        ScopedRandomSource innerScope([] { return 42; });
        EXPECT_EQ(gameRand(), 42);
        EXPECT_EQ(gameRand(), 42);
    }
    // The outer script resumes where it stopped.
    EXPECT_EQ(gameRand(), 8);
}
