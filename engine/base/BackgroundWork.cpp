#include "engine/base/BackgroundWork.h"

#include <SDL.h>

#include <algorithm>

namespace cocos2d {

BackgroundWork::BackgroundWork(int threads)
{
    for (int i = 0; i < std::max(1, threads); ++i)
        _threads.emplace_back([this] {
            work();
            // SDL keeps data of its own for each thread that calls it (the
            // error text of a picture that did not decode) and frees it by
            // itself only for the threads it started.
            SDL_TLSCleanup();
        });
}

BackgroundWork::~BackgroundWork()
{
    stop();
}

void BackgroundWork::stop()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopped = true;
        _stopping = true;
        _jobs.clear();
        _laterJobs.clear();
    }
    _wake.notify_all();
    for (std::thread& thread : _threads)
        thread.join();
    _threads.clear();
}

void BackgroundWork::post(std::function<void()> job)
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopped)
            return;
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void BackgroundWork::postForLater(std::function<void()> job)
{
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (_stopped || _laterGivenUp)
            return;
        _laterJobs.push_back(std::move(job));
        held = _laterHeld;
    }
    // A held job wakes nobody: an idle thread would only find it may not run
    // yet, and the launch posts hundreds of them. releaseLaterJobs wakes them all.
    if (!held)
        _wake.notify_one();
}

void BackgroundWork::holdLaterJobs()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _laterHeld = true;
    _laterGivenUp = false;
    _stopping = _stopped;
}

void BackgroundWork::releaseLaterJobs()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_laterHeld)
            return;
        _laterHeld = false;
    }
    _wake.notify_all();
}

void BackgroundWork::giveUpLaterJobs()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _laterGivenUp = true;
    _stopping = true;
    _laterJobs.clear();
}

BackgroundWork& BackgroundWork::shared()
{
    static BackgroundWork work(std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4));
    return work;
}

void BackgroundWork::work()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(_mutex);
            _wake.wait(lock, [this] { return _stopped || !_jobs.empty() || (!_laterJobs.empty() && !_laterHeld); });
            if (_stopped)
                return;
            std::deque<std::function<void()>>& queue = _jobs.empty() ? _laterJobs : _jobs;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job();
    }
}

}  // namespace cocos2d
