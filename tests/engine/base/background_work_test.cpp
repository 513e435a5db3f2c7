// The engine's threads run jobs for now before jobs for later, and jobs for
// later wait while they are held (the first frame's pictures take every
// thread), however idle the threads are; once no frame is coming, jobs for
// later are given up. What SDL keeps for a worker thread goes with it.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/base/BackgroundWork.h"

namespace {

using namespace std::chrono_literals;

// Counts finished jobs and lets the test wait for a number of them.
class Finished
{
public:
    void one()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            ++_count;
        }
        _changed.notify_all();
    }

    bool reach(int count)
    {
        std::unique_lock<std::mutex> lock(_mutex);
        return _changed.wait_for(lock, 5s, [&] { return _count >= count; });
    }

    int count()
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _count;
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    int _count = 0;
};

TEST(BackgroundWork, HeldLaterJobsWaitWhileJobsForNowRunAndStartWhenReleased)
{
    cocos2d::BackgroundWork work(2);
    Finished now, later;
    work.holdLaterJobs();
    work.postForLater([&] { later.one(); });
    work.post([&] { now.one(); });
    ASSERT_TRUE(now.reach(1));
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(later.count(), 0) << "a job for later ran while held";
    work.releaseLaterJobs();
    EXPECT_TRUE(later.reach(1)) << "a released job for later never ran";
}

TEST(BackgroundWork, LaterJobsRunOnIdleThreadsWhenNothingHoldsThem)
{
    cocos2d::BackgroundWork work(1);
    Finished later;
    work.postForLater([&] { later.one(); });
    work.postForLater([&] { later.one(); });
    EXPECT_TRUE(later.reach(2));
}

TEST(BackgroundWork, GivenUpLaterJobsNeverRunWhileJobsForNowStillDo)
{
    cocos2d::BackgroundWork work(1);
    Finished now;
    std::atomic<int> laterRan{0};
    work.holdLaterJobs();
    work.postForLater([&] { ++laterRan; });
    work.giveUpLaterJobs();
    work.postForLater([&] { ++laterRan; });
    EXPECT_TRUE(work.stopping()) << "a long job for later would not know to stop early";
    work.releaseLaterJobs();
    work.post([&] { now.one(); });
    ASSERT_TRUE(now.reach(1)) << "a job for now no longer ran";
    work.stop();
    EXPECT_EQ(laterRan.load(), 0) << "a job for later ran after it was given up";
}

TEST(BackgroundWork, ANewRunTakesJobsForLaterAgainAfterTheLastOneGaveThemUp)
{
    cocos2d::BackgroundWork work(1);
    Finished later;
    work.giveUpLaterJobs();
    work.holdLaterJobs();
    EXPECT_FALSE(work.stopping()) << "the new run's long jobs would stop at once";
    work.postForLater([&] { later.one(); });
    work.releaseLaterJobs();
    EXPECT_TRUE(later.reach(1)) << "the new run's job for later never ran";
}

// SDL keeps an error text for each thread that meets an error (a picture
// that does not decode) and frees it by itself only for threads it started.
TEST(BackgroundWork, WhatSdlKeepsForAWorkerThreadGoesWithTheThread)
{
    const int heldBefore = SDL_GetNumAllocations();
    cocos2d::BackgroundWork work(1);
    Finished failed;
    work.post([&] {
        SDL_SetError("a picture did not decode");
        failed.one();
    });
    ASSERT_TRUE(failed.reach(1));
    work.stop();
    EXPECT_EQ(SDL_GetNumAllocations(), heldBefore) << "blocks of SDL's still held";
}

}  // namespace
