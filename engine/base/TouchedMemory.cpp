/*
 * start posts the object's WorkAhead job to BackgroundWork; the job allocates a SIMD-aligned block
 * of the captured size and zeroes it, and take() hands over what that job produced.
 */
#include "engine/base/TouchedMemory.h"

#include <cstring>

#include "engine/base/BackgroundWork.h"

namespace cocos2d {

TouchedMemory::TouchedMemory(std::size_t bytes)
    : _bytes(bytes), _touching(std::make_shared<WorkAhead<Block>>([bytes] {
          // Aligned as SDL aligns the pixels it allocates itself.
          Block block(SDL_SIMDAlloc(bytes));
          // A failed allocation skips the memset and leaves the job's result null.
          if (block)
              std::memset(block.get(), 0, bytes);
          return block;
      }))
{}

std::shared_ptr<TouchedMemory> TouchedMemory::start(std::size_t bytes)
{
    std::shared_ptr<TouchedMemory> memory(new TouchedMemory(bytes));
    BackgroundWork::shared().post(WorkAhead<Block>::jobFor(memory->_touching));
    return memory;
}

}  // namespace cocos2d
