// Work made ahead is made once, whoever gets to it first, goes to one taker,
// and is never made once nobody wants it any more.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

#include "engine/base/WorkAhead.h"

namespace {

using Work = cocos2d::WorkAhead<std::unique_ptr<int>>;

// The maker counts its runs in made and returns 7; made is captured by reference, so it must
// outlive every job built from this work.
std::shared_ptr<Work> countedWork(std::atomic<int>& made)
{
    return std::make_shared<Work>([&made] {
        ++made;
        return std::make_unique<int>(7);
    });
}

TEST(WorkAhead, AThreadAndTheTakerRacingMakeItOnceAndOnlyOneTakesIt)
{
    for (int round = 0; round < 200; ++round) {
        std::atomic<int> made{0};
        std::shared_ptr<Work> work = countedWork(made);
        // The job from jobFor runs on its own thread while take() runs here; 200 rounds let the
        // two meet in many orders.
        std::thread ahead(Work::jobFor(work));
        std::unique_ptr<int> taken = work->take();
        ahead.join();
        ASSERT_NE(taken, nullptr) << "round " << round;
        EXPECT_EQ(*taken, 7);
        EXPECT_EQ(made, 1) << "round " << round;
        EXPECT_EQ(work->take(), nullptr) << "a second taker got a result";
    }
}

TEST(WorkAhead, AJobForWorkLetGoMakesNothing)
{
    std::atomic<int> made{0};
    std::shared_ptr<Work> work = countedWork(made);
    const std::function<void()> job = Work::jobFor(work);
    // The job was built before the last owner let go, so running it afterwards must make nothing.
    work.reset();
    job();
    EXPECT_EQ(made, 0);
}

TEST(WorkAhead, ATakerAfterTheThreadFindsItDone)
{
    std::atomic<int> made{0};
    std::shared_ptr<Work> work = countedWork(made);
    EXPECT_TRUE(work->isWaiting());
    Work::jobFor(work)();
    EXPECT_TRUE(work->isDone());
    // Once done, makeIfWaiting returns false and the maker does not run again.
    EXPECT_FALSE(work->makeIfWaiting()) << "made a second time";
    EXPECT_NE(work->take(), nullptr);
    EXPECT_EQ(made, 1);
}

}  // namespace
