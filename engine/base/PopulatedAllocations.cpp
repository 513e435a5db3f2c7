#include "engine/base/PopulatedAllocations.h"

#include <SDL.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>

namespace cocos2d {

namespace {

// Below this a block shares its pages with others, most of them touched already.
constexpr std::size_t kLargeAllocation = 64 * 1024;

SDL_malloc_func sdlMalloc = nullptr;
thread_local int populating = 0;

void populate(void* block, std::size_t size)
{
#ifdef MADV_POPULATE_WRITE
    static const std::uintptr_t page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const std::uintptr_t first = (reinterpret_cast<std::uintptr_t>(block) + page - 1) & ~(page - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + size) & ~(page - 1);
    // Only a hint: an older kernel refuses it, and the pages fill as they are written.
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
#else
    (void)block;
    (void)size;
#endif
}

void* SDLCALL populatedMalloc(std::size_t size)
{
    void* block = sdlMalloc(size);
    if (block != nullptr && populating > 0 && size >= kLargeAllocation)
        populate(block, size);
    return block;
}

// SDL's own functions stay behind ours, so a block is freed by the allocator
// that made it whichever side of the change it was made on.
bool install()
{
    SDL_calloc_func sdlCalloc = nullptr;
    SDL_realloc_func sdlRealloc = nullptr;
    SDL_free_func sdlFree = nullptr;
    SDL_GetMemoryFunctions(&sdlMalloc, &sdlCalloc, &sdlRealloc, &sdlFree);
    return SDL_SetMemoryFunctions(populatedMalloc, sdlCalloc, sdlRealloc, sdlFree) == 0;
}

// Before main, while no other thread can be allocating.
const bool installed = install();

}  // namespace

PopulatedSdlAllocations::PopulatedSdlAllocations()
{
    ++populating;
}

PopulatedSdlAllocations::~PopulatedSdlAllocations()
{
    --populating;
}

}  // namespace cocos2d
