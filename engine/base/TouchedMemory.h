#pragma once
// A block of fresh memory written once on one of the engine's threads ahead of
// its use. The first write to each 4 KB page of fresh memory traps into the
// kernel, and on virtual machines that keep shadow page tables that costs some
// 15 to 20 µs a page: the 640x960 frame alone is 600 pages. Touched while the
// main thread does other work, the block costs the main thread nothing more.
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>

namespace cocos2d {

class TouchedMemory
{
public:
    /** Starts writing zeros over a fresh block of `bytes` on the engine's threads. */
    static std::shared_ptr<TouchedMemory> start(std::size_t bytes);
    /** Frees the block unless it was taken. */
    ~TouchedMemory();
    TouchedMemory(const TouchedMemory&) = delete;
    TouchedMemory& operator=(const TouchedMemory&) = delete;

    std::size_t size() const { return _bytes; }
    /**
     * The zeroed block, now the caller's to free with SDL_SIMDFree; it is
     * touched here if no thread has started on it, waited for if one has.
     * Null when it could not be allocated, or was taken already.
     */
    void* take();

private:
    enum class State { Waiting, Touching, Done, Taken };

    explicit TouchedMemory(std::size_t bytes) : _bytes(bytes) {}
    /** Allocates and writes the block unless someone already has. */
    void touchIfWaiting();

    const std::size_t _bytes;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    void* _block = nullptr;
};

}  // namespace cocos2d
