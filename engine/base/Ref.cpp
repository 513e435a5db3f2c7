#include "engine/base/Ref.h"

#include <algorithm>

namespace cocos2d {

Ref::Ref() : _referenceCount(1) {}

Ref::~Ref() = default;

void Ref::retain() { ++_referenceCount; }

void Ref::release()
{
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease()
{
    PoolManager::getInstance()->addObject(this);
    return this;
}

PoolManager* PoolManager::getInstance()
{
    static PoolManager instance;
    return &instance;
}

void PoolManager::addObject(Ref* object) { _objects.push_back(object); }

void PoolManager::clear()
{
    // Swap first: a destructor may autorelease new objects, which then wait for the next drain.
    _draining.swap(_objects);
    for (Ref* object : _draining) {
        object->release();
    }
    _draining.clear();
}

bool PoolManager::isInPool(Ref* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace cocos2d
