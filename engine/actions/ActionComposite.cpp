/*
 * Composite actions built from other actions: Sequence runs two one after the other, Spawn runs
 * two together, Repeat runs one a fixed number of times and RepeatForever restarts one without
 * end. Longer lists are folded into nested pairs by chain(), so each Sequence and Spawn holds two
 * children, retained at creation and released in its destructor. Each composite turns its own
 * progress t into its children's update calls.
 */
#include "engine/actions/ActionComposite.h"

#include <cmath>
#include <cstdarg>

#include "engine/nodes/Node.h"

namespace cocos2d {

namespace {

/** A do-nothing zero-length action that pads a one-action sequence. */
class ExtraAction : public FiniteTimeAction
{
public:
    static ExtraAction* create()
    {
        ExtraAction* action = new ExtraAction();
        action->autorelease();
        return action;
    }
    ExtraAction* clone() const override { return create(); }
    ExtraAction* reverse() const override { return create(); }
};

/**
 * Pairs actions from the left: first, then each that next() gives until it gives
 * null. Taken one at a time, an action made of many costs no list of them.
 */
template <class T, class Next>
T* chain(FiniteTimeAction* first, Next next)
{
    // A null first action gives no composite at all, which is also how an empty list comes out.
    if (first == nullptr)
        return nullptr;
    // A lone action is paired with a zero-length ExtraAction, so a one-action Sequence or Spawn
    // still has two children and the first action's duration.
    FiniteTimeAction* second = next();
    if (second == nullptr)
        return T::createWithTwoActions(first, ExtraAction::create());
    FiniteTimeAction* prev = first;
    for (; second != nullptr; second = next()) {
        // Folds from the left: for a, b, c this builds (a, b) and then ((a, b), c), so the
        // outermost pair's second child is the last action.
        prev = T::createWithTwoActions(prev, second);
    }
    return static_cast<T*>(prev);
}

template <class T>
T* chainArguments(FiniteTimeAction* first, va_list args)
{
    // The variadic list must end with a null pointer; va_arg has no other way to find its end.
    return chain<T>(first, [&args] { return va_arg(args, FiniteTimeAction*); });
}

template <class T>
T* chainList(const Vector<FiniteTimeAction*>& actions)
{
    size_t index = 0;
    auto next = [&actions, &index]() -> FiniteTimeAction* {
        return index < actions.size() ? actions.at(index++) : nullptr;
    };
    // next() is called once here to fetch the first action and advance index, and the lambda
    // passed on shares that index by reference.
    return chain<T>(next(), next);
}

}  // namespace

// ---- Sequence ----

Sequence* Sequence::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    Sequence* sequence = chainArguments<Sequence>(action1, args);
    va_end(args);
    return sequence;
}

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions)
{
    return chainList<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    Sequence* sequence = new Sequence();
    sequence->initWithTwoActions(one, two);
    sequence->autorelease();
    return sequence;
}

bool Sequence::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    initWithDuration(one->getDuration() + two->getDuration());
    _actions[0] = one;
    one->retain();
    _actions[1] = two;
    two->retain();
    return true;
}

Sequence::~Sequence()
{
    CC_SAFE_RELEASE(_actions[0]);
    CC_SAFE_RELEASE(_actions[1]);
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // _split is the share of the progress range given to the first action: 1 s then 3 s gives
    // 0.25; _last of -1 means neither child has started yet.
    _split = _actions[0]->getDuration() / _duration;
    _last = -1;
}

void Sequence::stop()
{
    if (_last != -1)
        _actions[_last]->stop();
    ActionInterval::stop();
}

void Sequence::update(float t)
{
    int found = 0;
    float newT = 0.0f;
    // Rescales t into the chosen child's own 0..1: with _split 0.25, t 0.5 picks the second action
    // at (0.5 - 0.25) / 0.75 = 0.333.
    if (t < _split) {
        found = 0;
        newT = _split != 0.0f ? t / _split : 1.0f;
    } else {
        found = 1;
        newT = _split == 1.0f ? 1.0f : (t - _split) / (1.0f - _split);
    }

    if (found == 1) {
        if (_last == -1) {
            // The first action was jumped over: run it through so nothing is skipped.
            _actions[0]->startWithTarget(_target);
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        } else if (_last == 0) {
            _actions[0]->update(1.0f);
            _actions[0]->stop();
        }
    } else if (found == 0 && _last == 1) {
        // Progress went back from the second action into the first: the second is rewound to 0 and
        // stopped before the first runs again.
        _actions[1]->update(0.0f);
        _actions[1]->stop();
    }
    // A child that has already finished gets no more updates while t stays in its range.
    if (found == _last && _actions[found]->isDone()) {
        return;
    }
    // A child is started only when progress enters its range, not again on every frame.
    if (found != _last) {
        _actions[found]->startWithTarget(_target);
    }
    _actions[found]->update(newT);
    _last = found;
}

Sequence* Sequence::clone() const
{
    return createWithTwoActions(_actions[0]->clone(), _actions[1]->clone());
}

Sequence* Sequence::reverse() const
{
    FiniteTimeAction* a = _actions[1]->reverse();
    FiniteTimeAction* b = _actions[0]->reverse();
    if (a == nullptr || b == nullptr)
        return nullptr;
    return createWithTwoActions(a, b);
}

// ---- Spawn ----

Spawn* Spawn::create(FiniteTimeAction* action1, ...)
{
    va_list args;
    va_start(args, action1);
    Spawn* spawn = chainArguments<Spawn>(action1, args);
    va_end(args);
    return spawn;
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    Spawn* spawn = new Spawn();
    spawn->initWithTwoActions(one, two);
    spawn->autorelease();
    return spawn;
}

bool Spawn::initWithTwoActions(FiniteTimeAction* one, FiniteTimeAction* two)
{
    const float d1 = one->getDuration();
    const float d2 = two->getDuration();
    // The shorter child is padded with a DelayTime inside a Sequence so both last the longer
    // duration and one t drives both; 2 s and 0.5 s make the second a 0.5 s action followed by a
    // 1.5 s delay.
    initWithDuration(std::max(d1, d2));
    _one = one;
    _two = two;
    if (d1 > d2) {
        _two = Sequence::createWithTwoActions(two, DelayTime::create(d1 - d2));
    } else if (d1 < d2) {
        _one = Sequence::createWithTwoActions(one, DelayTime::create(d2 - d1));
    }
    _one->retain();
    _two->retain();
    return true;
}

Spawn::~Spawn()
{
    CC_SAFE_RELEASE(_one);
    CC_SAFE_RELEASE(_two);
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _one->startWithTarget(target);
    _two->startWithTarget(target);
}

void Spawn::stop()
{
    _one->stop();
    _two->stop();
    ActionInterval::stop();
}

void Spawn::update(float t)
{
    _one->update(t);
    _two->update(t);
}

Spawn* Spawn::clone() const
{
    return createWithTwoActions(_one->clone(), _two->clone());
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned int times)
{
    Repeat* repeat = new Repeat();
    repeat->initWithDuration(action->getDuration() * times);
    repeat->_times = times;
    repeat->_innerAction = action;
    action->retain();
    // An instant action only ever runs whole; it is never given a partial update.
    repeat->_actionInstant = dynamic_cast<ActionInstant*>(action) != nullptr;
    repeat->_total = 0;
    repeat->autorelease();
    return repeat;
}

Repeat::~Repeat()
{
    CC_SAFE_RELEASE(_innerAction);
}

void Repeat::startWithTarget(Node* target)
{
    _total = 0;
    // _nextDt is the progress at which the current run of the inner action ends; 4 times gives
    // 0.25 for the first run.
    _nextDt = _innerAction->getDuration() / _duration;
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void Repeat::stop()
{
    _innerAction->stop();
    ActionInterval::stop();
}

void Repeat::update(float t)
{
    const float share = _innerAction->getDuration() / _duration;
    // Once t passes the end of a run, each finished run is completed with update(1), counted and,
    // unless it was the last, restarted with _nextDt moved on by one share; a frame that jumps
    // past several runs completes each of them.
    if (t >= _nextDt) {
        while (t > _nextDt && _total < _times) {
            _innerAction->update(1.0f);
            _total++;
            _innerAction->stop();
            // The last run is over for good: restarting it would let update(1) below play it again.
            if (_total < _times) {
                _innerAction->startWithTarget(_target);
                _nextDt = share * (_total + 1);
            }
        }
        if (t >= 1.0f && _total < _times) {
            // The last run ends exactly at 1, which rounding can hide from the loop above.
            _total++;
            if (!_actionInstant) {
                _innerAction->update(1.0f);
                _innerAction->stop();
            }
        } else if (!_actionInstant && _total < _times) {
            _innerAction->update(t - (_nextDt - share));
        }
    } else {
        // Before the first boundary, t is scaled by the count, so with 4 times a t of 0.1 plays
        // the inner action at 0.4.
        _innerAction->update(std::fmod(t * _times, 1.0f));
    }
}

// Done only when every run has been counted; a Repeat created with 0 times is done from the start.
bool Repeat::isDone() const
{
    return _total == _times;
}

Repeat* Repeat::clone() const
{
    return create(_innerAction->clone(), _times);
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action)
{
    RepeatForever* repeat = new RepeatForever();
    repeat->_innerAction = action;
    action->retain();
    repeat->autorelease();
    return repeat;
}

RepeatForever::~RepeatForever()
{
    CC_SAFE_RELEASE(_innerAction);
}

void RepeatForever::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    _innerAction->startWithTarget(target);
}

void RepeatForever::step(float dt)
{
    _innerAction->step(dt);
    if (_innerAction->isDone()) {
        // Time past the end carries into the next run; beyond one whole duration only the
        // remainder is kept, so a 1 s action with elapsed 1.3 restarts at 0.3.
        float diff = _innerAction->getElapsed() - _innerAction->getDuration();
        if (diff > _innerAction->getDuration())
            diff = std::fmod(diff, _innerAction->getDuration());
        _innerAction->startWithTarget(_target);
        // The restart's zero step, then the time that ran past the end.
        _innerAction->step(0.0f);
        _innerAction->step(diff);
    }
}

RepeatForever* RepeatForever::clone() const
{
    return create(_innerAction->clone());
}

// ---- DelayTime ----

DelayTime* DelayTime::create(float d)
{
    DelayTime* delay = new DelayTime();
    delay->initWithDuration(d);
    delay->autorelease();
    return delay;
}

// A delay changes nothing on the target, and its reverse is the same wait.
void DelayTime::update(float) {}
DelayTime* DelayTime::clone() const
{
    return create(_duration);
}
DelayTime* DelayTime::reverse() const
{
    return create(_duration);
}

}  // namespace cocos2d
