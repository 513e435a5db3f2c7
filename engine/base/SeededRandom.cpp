#include "engine/base/SeededRandom.h"

#include <random>

namespace cocos2d {

namespace {

// Seeded with the generator's own default until someone seeds it.
std::mt19937& generator()
{
    static std::mt19937 draws;
    return draws;
}

}  // namespace

void SeededRandom::seed(unsigned value)
{
    generator().seed(value);
}

int SeededRandom::next()
{
    // The top 31 bits: never negative, like rand().
    return static_cast<int>(generator()() >> 1);
}

}  // namespace cocos2d
