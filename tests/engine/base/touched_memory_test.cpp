// Memory touched ahead on the engine's threads comes to its taker zeroed, once.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>

#include "engine/base/TouchedMemory.h"

namespace {

TEST(TouchedMemory, TheTakerGetsTheWholeBlockZeroedAndOnlyOnce)
{
    const size_t bytes = 3 * 1024 * 1024 + 5;
    std::shared_ptr<cocos2d::TouchedMemory> memory = cocos2d::TouchedMemory::start(bytes);
    EXPECT_EQ(memory->size(), bytes);
    auto* block = static_cast<unsigned char*>(memory->take());
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::all_of(block, block + bytes, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(memory->take(), nullptr) << "a block was handed out twice";
    memory.reset();
    block[bytes - 1] = 1;  // still the taker's after the memory object is gone (ASan would tell)
    SDL_SIMDFree(block);
}

}  // namespace
