#pragma once
// A few threads that run jobs in the order they are posted, for work the main
// thread should not wait on (decoding pictures, drawing glyphs ahead of need).
// Jobs posted for later run only when no job for now is waiting.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cocos2d {

class BackgroundWork
{
public:
    explicit BackgroundWork(int threads);
    /** As stop(). */
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    void post(std::function<void()> job);
    void postForLater(std::function<void()> job);
    /** Jobs for later wait, even while threads are idle, until released; a new run takes them again if given up. */
    void holdLaterJobs();
    void releaseLaterJobs();
    /**
     * No frame is coming any more: the jobs for later still waiting are dropped,
     * as is any posted afterwards, while jobs for now still run.
     */
    void giveUpLaterJobs();
    /** True once the owner is going away or later jobs are given up: a long job may stop early. */
    bool stopping() const { return _stopping.load(std::memory_order_relaxed); }
    /**
     * Lets the running jobs finish, drops the waiting ones and joins the threads;
     * a job posted afterwards is dropped. The program's exit calls it on the
     * shared one while what the jobs use is still whole.
     */
    void stop();

    /** The engine's threads, as many as the machine can spare beside the main thread (at most four). */
    static BackgroundWork& shared();

private:
    void work();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::deque<std::function<void()>> _laterJobs;
    bool _laterHeld = false;
    bool _laterGivenUp = false;
    bool _stopped = false;
    std::atomic<bool> _stopping{false};
    std::vector<std::thread> _threads;
};

}  // namespace cocos2d
