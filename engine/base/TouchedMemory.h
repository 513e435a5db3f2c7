#pragma once
// A block of fresh memory written once on one of the engine's threads ahead of
// its use. The first write to each 4 KB page of fresh memory traps into the
// kernel, and on virtual machines that keep shadow page tables that costs some
// 15 to 20 µs a page: the 640x960 frame alone is 600 pages. Touched while the
// main thread does other work, the block costs the main thread nothing more.
#include <SDL.h>

#include <cstddef>
#include <memory>

#include "engine/base/WorkAhead.h"

namespace cocos2d {

class TouchedMemory
{
public:
    /** Starts writing zeros over a fresh block of `bytes` on the engine's threads. */
    static std::shared_ptr<TouchedMemory> start(std::size_t bytes);
    TouchedMemory(const TouchedMemory&) = delete;
    TouchedMemory& operator=(const TouchedMemory&) = delete;

    std::size_t size() const { return _bytes; }
    /**
     * The zeroed block, now the caller's to free with SDL_SIMDFree; it is
     * touched here if no thread has started on it, waited for if one has.
     * Null when it could not be allocated, or was taken already. A block not
     * taken is freed with this.
     */
    void* take() { return _touching->take().release(); }

private:
    struct SimdFree {
        void operator()(void* block) const { SDL_SIMDFree(block); }
    };
    using Block = std::unique_ptr<void, SimdFree>;

    explicit TouchedMemory(std::size_t bytes);

    const std::size_t _bytes;
    const std::shared_ptr<WorkAhead<Block>> _touching;
};

}  // namespace cocos2d
