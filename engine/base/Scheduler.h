#pragma once
// Per-frame callbacks. One tick runs, in order: the updates of negative
// priority (the action manager sits at PRIORITY_SYSTEM, so every action steps
// first), the updates of priority 0 in order of registration, the positive
// ones, then the custom timers in order of registration, then the functions
// queued from other threads.
#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace cocos2d {

class Scheduler : public Ref
{
public:
    static const unsigned int REPEAT_FOREVER = UINT_MAX - 1;
    static const int PRIORITY_SYSTEM = INT_MIN;

    Scheduler();
    ~Scheduler() override;

    void update(float dt);

    /** Calls fn(dt) every tick; one per target, later calls keep the first. */
    void scheduleUpdate(void* target, int priority, bool paused, std::function<void(float)> fn);
    template <class T>
    void scheduleUpdate(T* target, int priority, bool paused)
    {
        scheduleUpdate(target, priority, paused, [target](float dt) { target->update(dt); });
    }
    void unscheduleUpdate(void* target);

    /** A timer: the first tick arms it, later ticks add dt and fire once interval (or the delay) is reached. */
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay, bool paused);
    void schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                  float delay, bool paused, const std::string& key);
    void schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                  const std::string& key);
    void unschedule(SEL_SCHEDULE selector, Ref* target);
    void unschedule(const std::string& key, void* target);
    bool isScheduled(SEL_SCHEDULE selector, Ref* target) const;
    bool isScheduled(const std::string& key, void* target) const;

    void unscheduleAllForTarget(void* target);
    /** Removes everything but the system entries (the action manager). */
    void unscheduleAll();

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    void setTimeScale(float scale) { _timeScale = scale; }
    float getTimeScale() const { return _timeScale; }

    /** Runs fn on the main thread at the end of the next tick; safe from any thread. */
    void performFunctionInCocosThread(const std::function<void()>& fn);

private:
    struct UpdateEntry {
        void* target;
        int priority;
        bool paused;
        bool removed;
        std::function<void(float)> fn;
    };
    struct Timer {
        void* target;
        SEL_SCHEDULE selector;
        std::function<void(float)> callback;
        std::string key;
        float interval;
        float delay;
        unsigned int repeat;
        bool runForever;
        bool useDelay;
        float elapsed;
        unsigned int timesExecuted;
        bool paused;
        bool removed;
    };

    void addTimer(std::unique_ptr<Timer> timer);
    void setTargetPaused(void* target, bool paused);
    void tickTimer(Timer& timer, float dt);
    void insertUpdate(const UpdateEntry& entry);
    void compact();

    std::vector<UpdateEntry> _updates;
    std::vector<UpdateEntry> _pendingUpdates;
    std::vector<std::unique_ptr<Timer>> _timers;
    bool _locked = false;
    bool _dirty = false;
    float _timeScale = 1.0f;

    std::mutex _functionsMutex;
    std::vector<std::function<void()>> _functions;
    std::vector<std::function<void()>> _runningFunctions;
};

}  // namespace cocos2d
