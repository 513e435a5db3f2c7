#pragma once
// Reference counting: an object starts owned once by its creator; autorelease()
// hands that ownership to the pool, which releases it after the current frame.
#include <vector>

#include "engine/base/ccMacros.h"

namespace cocos2d {

class Ref;

/** What the weak references to one object share: the object while it lasts (see WeakRef.h). */
struct RefLink {
    Ref* object;
    unsigned int holders;
};

class Ref
{
public:
    virtual ~Ref();
    void retain();
    /** Drops one reference; deletes the object at zero. */
    void release();
    /** Releases the object once when the pool is drained (after the frame). */
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }
    /** The link the weak references to this object share, made on the first one. */
    RefLink* weakLink();

protected:
    Ref();
    Ref(const Ref&) : _referenceCount(1) {}
    Ref& operator=(const Ref&) { return *this; }
    /** Empties every weak reference made so far; later ones see the object again. */
    void dropWeakReferences();

private:
    unsigned int _referenceCount;
    RefLink* _weakLink = nullptr;
};

/** The one pool of the engine: the Director drains it after every frame. */
class PoolManager
{
public:
    static PoolManager* getInstance();
    void addObject(Ref* object);
    /** Releases every pooled object once; objects pooled meanwhile wait for the next drain. */
    void clear();
    bool isInPool(Ref* object) const;

private:
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;
};

typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_MenuHandler)(Ref*);

}  // namespace cocos2d
