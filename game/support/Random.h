#pragma once

#include "engine/base/SeededRandom.h"

#include <functional>
#include <utility>

// Every random draw of the game goes through gameRand(), so a test (or a replay)
// can script the outcomes. Without an installed source it is the process's
// seeded sequence (the same draws on every platform), seeded once at launch
// with the current time.

using RandomSource = std::function<int()>;

inline RandomSource& installedRandomSource()
{
    static RandomSource source;
    return source;
}

/** One draw, a non-negative int like rand(): the installed source, else the seeded sequence. */
inline int gameRand()
{
    const RandomSource& source = installedRandomSource();
    return source ? source() : cocos2d::SeededRandom::next();
}

/** Installs a source while it lives and puts the previous one back afterwards. */
class ScopedRandomSource
{
public:
    explicit ScopedRandomSource(RandomSource source) : _previous(std::move(installedRandomSource()))
    {
        installedRandomSource() = std::move(source);
    }
    ~ScopedRandomSource() { installedRandomSource() = std::move(_previous); }
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    RandomSource _previous;
};
