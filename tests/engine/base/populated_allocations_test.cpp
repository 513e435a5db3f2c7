// SDL's large allocations made while a PopulatedSdlAllocations lives on the
// thread come with their pages already in memory; others fill as written.
#include <gtest/gtest.h>

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include "engine/base/PopulatedAllocations.h"

namespace {

// How many whole pages of the block are in memory.
size_t residentPages(void* block, size_t size)
{
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
    std::vector<unsigned char> resident((end - first) / page);
    if (mincore(reinterpret_cast<void*>(first), end - first, resident.data()) != 0)
        return 0;
    size_t count = 0;
    for (unsigned char flags : resident)
        count += flags & 1;
    return count;
}

TEST(PopulatedSdlAllocations, ALargeBlockComesInMemoryOnlyWhileOneLives)
{
    const size_t size = 8 * 1024 * 1024;  // past malloc's threshold: fresh pages of its own
    const size_t pages = size / static_cast<size_t>(sysconf(_SC_PAGESIZE)) - 1;
    void* plain = SDL_malloc(size);
    ASSERT_NE(plain, nullptr);
    EXPECT_LT(residentPages(plain, size), pages / 2) << "a block made outside was filled";
    void* filled = nullptr;
    {
        const cocos2d::PopulatedSdlAllocations scope;
        filled = SDL_malloc(size);
    }
    ASSERT_NE(filled, nullptr);
    EXPECT_GE(residentPages(filled, size), pages) << "a block made inside waits for its pages to be written";
    SDL_free(filled);
    SDL_free(plain);
}

}  // namespace
