#pragma once
// Counts heap allocations made through operator new while counting is on, on
// the thread that turned it on: the engine's worker threads decode pictures and
// draw glyphs ahead by design, and what a frame costs is the main thread's.
// Replaces the global operator new/delete: include this header in exactly one
// source file of a program (a test file or a benchmark), never in a library.
#include <atomic>
#include <cstdlib>
#include <new>

namespace zgtest {

inline bool& countingAllocations()
{
    static thread_local bool on = false;
    return on;
}

inline std::atomic<long>& allocationCount()
{
    static std::atomic<long> count{0};
    return count;
}

/** Counts the allocations made while it lives. */
class AllocationCounter
{
public:
    AllocationCounter()
    {
        allocationCount() = 0;
        countingAllocations() = true;
    }
    ~AllocationCounter() { countingAllocations() = false; }
    long count() const { return allocationCount().load(); }
};

}  // namespace zgtest

void* operator new(std::size_t size)
{
    if (zgtest::countingAllocations())
        ++zgtest::allocationCount();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// GCC cannot see that these free what the operator new above took from malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
#pragma GCC diagnostic pop
