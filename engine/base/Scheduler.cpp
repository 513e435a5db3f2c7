/*
 * Runs per-frame work from two lists: update entries kept sorted by priority, one per target, and
 * timers kept in the order they were added. update() sets _locked, steps the updates and then the
 * timers, clears the lock, lets compact() erase what was marked and merge updates added meanwhile,
 * and last runs the functions other threads queued. While locked, removals only mark entries and
 * new updates wait in _pendingUpdates, so the loops walking the lists by index never see entries
 * shift.
 */
#include "engine/base/Scheduler.h"

#include <algorithm>

namespace cocos2d {

Scheduler::Scheduler()
{
    _updates.reserve(64);
    _timers.reserve(64);
}

Scheduler::~Scheduler() = default;

// With priorities INT_MIN, 0, 0, 5 in the list, a new entry of priority 0 goes in at index 3,
// before the 5.
void Scheduler::insertUpdate(const UpdateEntry& entry)
{
    // After every entry of the same or lower priority: equal priorities run in order of registration.
    auto it = std::upper_bound(_updates.begin(), _updates.end(), entry.priority,
                               [](int priority, const UpdateEntry& e) { return priority < e.priority; });
    _updates.insert(it, entry);
}

void Scheduler::scheduleUpdate(void* target, int priority, bool paused, std::function<void(float)> fn)
{
    // Both lists are searched, so a target added earlier in the same tick still counts; a revived
    // entry keeps its old priority and place, taking only the new paused flag and function.
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry& e : *list) {
            if (e.target == target) {
                if (e.removed) {
                    e.removed = false;
                    e.paused = paused;
                    e.fn = std::move(fn);
                }
                return;
            }
        }
    }
    UpdateEntry entry{target, priority, paused, false, std::move(fn)};
    // Inserting now would shift the entries the tick is walking by index; compact() merges this
    // one after the tick.
    if (_locked) {
        _pendingUpdates.push_back(std::move(entry));
    } else {
        insertUpdate(entry);
    }
}

void Scheduler::unscheduleUpdate(void* target)
{
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry& e : *list) {
            if (e.target == target && !e.removed) {
                e.removed = true;
                _dirty = true;
            }
        }
    }
    // Outside a tick the marked entries are erased at once; inside one they stay until update()
    // compacts.
    if (!_locked)
        compact();
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, unsigned int repeat, float delay,
                         bool paused)
{
    // A live timer with the same selector and target only takes the new interval; its repeat,
    // delay and paused state stay as they were.
    for (auto& t : _timers) {
        if (!t->removed && t->target == target && t->selector == selector && selector != nullptr) {
            t->interval = interval;
            return;
        }
    }
    // elapsed -1 marks a timer not yet armed; the delay only applies when it is above zero, and
    // only REPEAT_FOREVER makes it run without a count.
    std::unique_ptr<Timer> timer(new Timer{target, selector, nullptr, std::string(), interval, delay, repeat,
                                           repeat == REPEAT_FOREVER, delay > 0.0f, -1.0f, 0, paused, false});
    addTimer(std::move(timer));
}

void Scheduler::schedule(SEL_SCHEDULE selector, Ref* target, float interval, bool paused)
{
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key)
{
    for (auto& t : _timers) {
        // Keyed callbacks match on target and key alone, so a second call with another function
        // keeps the first function.
        if (!t->removed && t->target == target && t->selector == nullptr && t->key == key) {
            t->interval = interval;
            return;
        }
    }
    std::unique_ptr<Timer> timer(new Timer{target, nullptr, callback, key, interval, delay, repeat,
                                           repeat == REPEAT_FOREVER, delay > 0.0f, -1.0f, 0, paused, false});
    addTimer(std::move(timer));
}

void Scheduler::schedule(const std::function<void(float)>& callback, void* target, float interval, bool paused,
                         const std::string& key)
{
    schedule(callback, target, interval, REPEAT_FOREVER, 0.0f, paused, key);
}

void Scheduler::addTimer(std::unique_ptr<Timer> timer)
{
    // Appended even during a tick, where the index loop in update() reaches it in the same pass;
    // each Timer lives on the heap, so a reference to one survives the vector growing.
    _timers.push_back(std::move(timer));
}

void Scheduler::unschedule(SEL_SCHEDULE selector, Ref* target)
{
    for (auto& t : _timers) {
        if (t->target == target && t->selector == selector && selector != nullptr && !t->removed) {
            t->removed = true;
            _dirty = true;
        }
    }
    if (!_locked)
        compact();
}

void Scheduler::unschedule(const std::string& key, void* target)
{
    for (auto& t : _timers) {
        if (t->target == target && t->selector == nullptr && t->key == key && !t->removed) {
            t->removed = true;
            _dirty = true;
        }
    }
    if (!_locked)
        compact();
}

bool Scheduler::isScheduled(SEL_SCHEDULE selector, Ref* target) const
{
    return std::any_of(_timers.begin(), _timers.end(), [&](const std::unique_ptr<Timer>& t) {
        return !t->removed && t->target == target && t->selector == selector;
    });
}

bool Scheduler::isScheduled(const std::string& key, void* target) const
{
    return std::any_of(_timers.begin(), _timers.end(), [&](const std::unique_ptr<Timer>& t) {
        return !t->removed && t->target == target && t->selector == nullptr && t->key == key;
    });
}

void Scheduler::unscheduleAllForTarget(void* target)
{
    for (auto& t : _timers) {
        if (t->target == target && !t->removed) {
            t->removed = true;
            _dirty = true;
        }
    }
    unscheduleUpdate(target);
}

void Scheduler::unscheduleAll()
{
    for (auto& t : _timers)
        t->removed = true;
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry& e : *list) {
            if (e.priority != PRIORITY_SYSTEM)
                e.removed = true;
        }
    }
    _dirty = true;
    if (!_locked)
        compact();
}

void Scheduler::setTargetPaused(void* target, bool paused)
{
    // Pending updates are paused too, so a target paused in the middle of a tick stays paused once
    // its entry is merged.
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (UpdateEntry& e : *list) {
            if (e.target == target)
                e.paused = paused;
        }
    }
    for (auto& t : _timers) {
        if (t->target == target)
            t->paused = paused;
    }
}

void Scheduler::pauseTarget(void* target)
{
    setTargetPaused(target, true);
}
void Scheduler::resumeTarget(void* target)
{
    setTargetPaused(target, false);
}

// Answers from the first live update entry of the target, else its first live timer; a target with
// neither reads as not paused.
bool Scheduler::isTargetPaused(void* target) const
{
    for (const UpdateEntry& e : _updates) {
        if (e.target == target && !e.removed)
            return e.paused;
    }
    for (const auto& t : _timers) {
        if (t->target == target && !t->removed)
            return t->paused;
    }
    return false;
}

void Scheduler::tickTimer(Timer& t, float dt)
{
    auto fire = [&t](float elapsed) {
        if (t.selector != nullptr) {
            (static_cast<Ref*>(t.target)->*t.selector)(elapsed);
        } else {
            t.callback(elapsed);
        }
    };
    // The arming tick drops its dt: with interval 1, ticks of 0.5 then 0.6 arm and reach 0.6, and
    // the next tick of 0.6 fires with 1.2.
    if (t.elapsed == -1.0f) {
        t.elapsed = 0.0f;
        t.timesExecuted = 0;
        return;
    }
    t.elapsed += dt;
    if (t.runForever && !t.useDelay) {
        if (t.elapsed >= t.interval) {
            const float elapsed = t.elapsed;
            t.elapsed = 0.0f;
            // The callback gets the whole time gathered, not the interval, and elapsed is reset
            // first, so any overshoot past the interval is dropped.
            fire(elapsed);
        }
        return;
    }
    if (t.useDelay) {
        if (t.elapsed >= t.delay) {
            const float elapsed = t.elapsed;
            // The overshoot past the delay is kept here, and this first run already counts toward
            // repeat.
            t.elapsed -= t.delay;
            t.timesExecuted += 1;
            t.useDelay = false;
            fire(elapsed);
        }
    } else if (t.elapsed >= t.interval) {
        const float elapsed = t.elapsed;
        t.elapsed = 0.0f;
        t.timesExecuted += 1;
        fire(elapsed);
    }
    // repeat counts runs after the first: repeat 2 fires three times, and the third sets
    // timesExecuted to 3 and removes the timer.
    if (!t.runForever && t.timesExecuted > t.repeat) {
        t.removed = true;
        _dirty = true;
    }
}

void Scheduler::update(float dt)
{
    _locked = true;
    if (_timeScale != 1.0f)
        dt *= _timeScale;

    // The list may not grow while locked (additions wait in _pendingUpdates), so indexes stay valid.
    for (size_t i = 0; i < _updates.size(); ++i) {
        UpdateEntry& e = _updates[i];
        if (!e.paused && !e.removed)
            e.fn(dt);
    }
    // Timers scheduled during this loop join it; their first tick only arms them.
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer& t = *_timers[i];
        if (!t.paused && !t.removed)
            tickTimer(t, dt);
    }
    _locked = false;
    if (_dirty || !_pendingUpdates.empty())
        compact();

    {
        std::lock_guard<std::mutex> lock(_functionsMutex);
        // Swapped under the mutex and run outside it, so other threads are not held while the
        // functions run, and a function queued meanwhile waits for the next tick.
        _runningFunctions.swap(_functions);
    }
    for (auto& fn : _runningFunctions)
        fn();
    _runningFunctions.clear();
}

void Scheduler::compact()
{
    if (_dirty) {
        _updates.erase(std::remove_if(_updates.begin(), _updates.end(), [](const UpdateEntry& e) { return e.removed; }),
                       _updates.end());
        _timers.erase(
            std::remove_if(_timers.begin(), _timers.end(), [](const std::unique_ptr<Timer>& t) { return t->removed; }),
            _timers.end());
        _dirty = false;
    }
    std::vector<UpdateEntry> pending;
    // Swapping empties _pendingUpdates in one step; pending entries marked removed are dropped
    // instead of inserted.
    pending.swap(_pendingUpdates);
    for (UpdateEntry& e : pending) {
        if (!e.removed)
            insertUpdate(e);
    }
}

void Scheduler::performFunctionInCocosThread(const std::function<void()>& fn)
{
    std::lock_guard<std::mutex> lock(_functionsMutex);
    _functions.push_back(fn);
}

}  // namespace cocos2d
