#pragma once
// Sums take a vector path on CPUs that have one; each path the CPU runs is
// checked on its own, forced for the test and put back afterwards.
#include "game/support/WordSum.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

struct SumPathRow {
    std::string name;
    WordSumPath path;
    friend void PrintTo(const SumPathRow& row, std::ostream* out) { *out << row.name; }
};

class ForcedSumPath : public ::testing::TestWithParam<SumPathRow>
{
protected:
    void SetUp() override
    {
        _previous = currentWordSumPath();
        if (!useWordSumPath(GetParam().path))
            GTEST_SKIP() << "this CPU does not run " << GetParam().name;
    }

    void TearDown() override { useWordSumPath(_previous); }

private:
    WordSumPath _previous = WordSumPath::Portable;
};

inline const SumPathRow kSumPaths[] = {
    {"Portable", WordSumPath::Portable},
    {"Avx512", WordSumPath::Avx512},
};
