/*
 * Macros that expand to namespace blocks, factory and accessor boilerplate, std::bind wrappers and
 * ownership helpers; each ownership helper is wrapped in do { } while (0) so it acts as one
 * statement, even as the lone body of an if before an else.
 */
#pragma once
// The engine's macros: namespaces, two-phase creation, callbacks and safe ownership.
#include <functional>

// NS_CC_BEGIN and NS_CC_END must be used in pairs, since each expands to half of a namespace
// block.
#define NS_CC_BEGIN namespace cocos2d {
#define NS_CC_END }
#define USING_NS_CC using namespace cocos2d

// Two-phase creation: construct, init(), then hand the object to the autorelease pool.
#define CREATE_FUNC(__TYPE__)            \
    static __TYPE__* create()            \
    {                                    \
        __TYPE__* pRet = new __TYPE__(); \
        if (pRet && pRet->init()) {      \
            pRet->autorelease();         \
            return pRet;                 \
        }                                \
        delete pRet;                     \
        return nullptr;                  \
    }

// Bind a member function with extra bound arguments to a std::function.
#define CC_CALLBACK_0(__selector__, __target__, ...) std::bind(&__selector__, __target__, ##__VA_ARGS__)
// The placeholders come first, so the bound extra arguments follow the ones the caller passes; an
// empty __VA_ARGS__ drops the trailing comma through the ## extension.
#define CC_CALLBACK_1(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, ##__VA_ARGS__)
#define CC_CALLBACK_2(__selector__, __target__, ...) \
    std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, ##__VA_ARGS__)
#define CC_CALLBACK_3(__selector__, __target__, ...)                                                          \
    std::bind(&__selector__, __target__, std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, \
              ##__VA_ARGS__)

#define CC_SAFE_DELETE(p) \
    do {                  \
        delete (p);       \
        (p) = nullptr;    \
    } while (0)
#define CC_SAFE_DELETE_ARRAY(p) \
    do {                        \
        delete[](p);            \
        (p) = nullptr;          \
    } while (0)
// Releases but leaves p pointing at the object; CC_SAFE_RELEASE_NULL below also clears it, so a
// second use does nothing.
#define CC_SAFE_RELEASE(p)  \
    do {                    \
        if (p) {            \
            (p)->release(); \
        }                   \
    } while (0)
#define CC_SAFE_RELEASE_NULL(p) \
    do {                        \
        if (p) {                \
            (p)->release();     \
            (p) = nullptr;      \
        }                       \
    } while (0)
#define CC_SAFE_RETAIN(p)  \
    do {                   \
        if (p) {           \
            (p)->retain(); \
        }                  \
    } while (0)
// Expands to a bare if with break, so it only works inside a loop or switch, and the caller
// supplies the semicolon.
#define CC_BREAK_IF(cond) \
    if (cond)             \
    break

// A protected member with a public getter and setter.
#define CC_SYNTHESIZE(varType, varName, funName) \
protected:                                       \
    varType varName;                             \
                                                 \
public:                                          \
    virtual varType get##funName(void) const     \
    {                                            \
        return varName;                          \
    }                                            \
    virtual void set##funName(varType var)       \
    {                                            \
        varName = var;                           \
    }

// The factor is pi/180: 90 degrees gives about 1.5708 radians.
#define CC_DEGREES_TO_RADIANS(__ANGLE__) ((__ANGLE__)*0.01745329252f)
#define CC_RADIANS_TO_DEGREES(__ANGLE__) ((__ANGLE__)*57.29577951f)

// Neither cond nor msg is evaluated, so anything a condition does as a side effect never happens.
#define CCASSERT(cond, msg) ((void)0)
#define CC_UNUSED_PARAM(unusedparam) (void)unusedparam

// Old-style member selectors, for code that schedules by member pointer.
#define schedule_selector(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
// Same expansion as schedule_selector: the member must convert to cocos2d::SEL_SCHEDULE.
#define CC_SCHEDULE_SELECTOR(_SELECTOR) static_cast<cocos2d::SEL_SCHEDULE>(&_SELECTOR)
