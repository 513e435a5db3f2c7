#include "engine/base/TouchedMemory.h"

#include <SDL.h>

#include <cstring>

#include "engine/base/BackgroundWork.h"

namespace cocos2d {

std::shared_ptr<TouchedMemory> TouchedMemory::start(std::size_t bytes)
{
    std::shared_ptr<TouchedMemory> memory(new TouchedMemory(bytes));
    // A block given up before its turn is never allocated.
    std::weak_ptr<TouchedMemory> held = memory;
    BackgroundWork::shared().post([held] {
        if (std::shared_ptr<TouchedMemory> wanted = held.lock())
            wanted->touchIfWaiting();
    });
    return memory;
}

TouchedMemory::~TouchedMemory()
{
    if (_state != State::Taken)
        SDL_SIMDFree(_block);
}

void TouchedMemory::touchIfWaiting()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_state != State::Waiting)
            return;
        _state = State::Touching;
    }
    // Aligned as SDL aligns the pixels it allocates itself.
    void* block = SDL_SIMDAlloc(_bytes);
    if (block != nullptr)
        std::memset(block, 0, _bytes);
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _block = block;
        _state = State::Done;
    }
    _done.notify_all();
}

void* TouchedMemory::take()
{
    touchIfWaiting();
    std::unique_lock<std::mutex> lock(_mutex);
    _done.wait(lock, [this] { return _state == State::Done || _state == State::Taken; });
    if (_state == State::Taken)
        return nullptr;
    _state = State::Taken;
    return _block;
}

}  // namespace cocos2d
