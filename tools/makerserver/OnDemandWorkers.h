#pragma once
// The server's workers, started as connections need them, up to a ceiling,
// and kept for the next ones. A pool started whole makes every worker before
// the first connection is taken: on a busy machine, seconds of a test's time
// for threads most runs never use.
#include <httplib.h>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class OnDemandWorkers : public httplib::TaskQueue
{
public:
    explicit OnDemandWorkers(std::size_t most) : _most(most) {}

    void enqueue(std::function<void()> job) override;
    // Lets the queued jobs finish, then ends every worker.
    void shutdown() override;

private:
    void work();

    const std::size_t _most;
    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::thread> _workers;
    std::size_t _idle = 0;
    bool _stopping = false;
};
