#pragma once
// The process's one sequence of random draws. It comes from a fixed algorithm
// (std::mt19937, whose every output the C++ standard fixes), so one seed gives
// the same draws with every compiler and C library; rand() promises neither its
// algorithm nor its range.

namespace cocos2d {

class SeededRandom
{
public:
    /** Starts the sequence again from a seed. */
    static void seed(unsigned value);
    /** One draw, 0 to 2^31 - 1, used as rand() would be (% n for a pick among n). */
    static int next();
};

}  // namespace cocos2d
