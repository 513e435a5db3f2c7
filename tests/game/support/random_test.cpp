#include "support/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

TEST(GameRand, FollowsTheCLibraryWhenNoSourceIsInstalled)
{
    std::srand(1234);
    const int first = std::rand();
    const int second = std::rand();
    std::srand(1234);
    EXPECT_EQ(gameRand(), first);
    EXPECT_EQ(gameRand(), second);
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
