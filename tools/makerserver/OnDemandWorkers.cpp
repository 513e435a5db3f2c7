/*
 * A task queue whose threads are started by enqueue only while queued jobs outnumber idle workers
 * and the ceiling allows, then kept waiting on one condition variable. One mutex guards the jobs,
 * threads, idle count and stop flag.
 */
#include "OnDemandWorkers.h"

void OnDemandWorkers::enqueue(std::function<void()> job)
{
    std::lock_guard<std::mutex> lock(_mutex);
    _jobs.push_back(std::move(job));
    // A worker already woken still counts as idle until it takes its job.
    if (_jobs.size() > _idle && _workers.size() < _most)
        _workers.emplace_back(&OnDemandWorkers::work, this);
    else
        _wake.notify_one();
}

void OnDemandWorkers::shutdown()
{
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
    }
    _wake.notify_all();
    for (std::thread& worker : _workers)
        worker.join();
}

void OnDemandWorkers::work()
{
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        ++_idle;
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        --_idle;
        // The queue is empty here only when stopping, so queued jobs are run before a worker
        // returns.
        if (_jobs.empty())
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}
