#include "engine/base/Ref.h"

#include <algorithm>

namespace cocos2d {

Ref::Ref() : _referenceCount(1) {}

Ref::~Ref()
{
    dropWeakReferences();
}

void Ref::retain()
{
    ++_referenceCount;
}

void Ref::release()
{
    if (--_referenceCount == 0) {
        delete this;
    }
}

RefLink* Ref::weakLink()
{
    if (_weakLink == nullptr)
        _weakLink = new RefLink{this, 0};
    return _weakLink;
}

void Ref::dropWeakReferences()
{
    if (_weakLink == nullptr)
        return;
    // The last weak reference to let go frees the link; with none left it goes now.
    _weakLink->object = nullptr;
    if (_weakLink->holders == 0)
        delete _weakLink;
    _weakLink = nullptr;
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

void PoolManager::addObject(Ref* object)
{
    _objects.push_back(object);
}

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
