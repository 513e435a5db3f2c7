#pragma once
// A result made once, either on one of the engine's threads ahead of need or
// by its taker when no thread has started on it yet: the taker never waits
// behind a queue, and a result under way is waited for, never made twice.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>

namespace cocos2d {

template <class Result>
class WorkAhead
{
public:
    explicit WorkAhead(std::function<Result()> make) : _make(std::move(make)) {}
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    /**
     * A job for the engine's threads that makes the result if it is still
     * waiting. It holds the work only weakly: work let go before its turn is
     * never done.
     */
    static std::function<void()> jobFor(const std::shared_ptr<WorkAhead>& work)
    {
        std::weak_ptr<WorkAhead> held = work;
        return [held] {
            if (std::shared_ptr<WorkAhead> wanted = held.lock())
                wanted->makeIfWaiting();
        };
    }

    /** Makes the result unless someone has started on it; false when it was not this caller's turn. */
    bool makeIfWaiting()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            if (_state != State::Waiting)
                return false;
            _state = State::Making;
        }
        Result made = _make();
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _result = std::move(made);
            _state = State::Done;
        }
        _done.notify_all();
        return true;
    }

    /** Nobody has started on it. */
    bool isWaiting() { return stateIs(State::Waiting); }
    /** The result is made, so that take() will not wait. */
    bool isDone() { return stateIs(State::Done); }

    /** The result, now the caller's: made here when nobody has started on it; empty for a second taker. */
    Result take()
    {
        makeIfWaiting();
        std::unique_lock<std::mutex> lock(_mutex);
        _done.wait(lock, [this] { return _state == State::Done; });
        return std::exchange(_result, Result{});
    }

private:
    enum class State { Waiting, Making, Done };

    bool stateIs(State state)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        return _state == state;
    }

    const std::function<Result()> _make;
    std::mutex _mutex;
    std::condition_variable _done;
    State _state = State::Waiting;
    Result _result{};
};

}  // namespace cocos2d
