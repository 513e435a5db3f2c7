/*
 * Keeps one lazily made cache of animations by name; it retains each animation it stores and
 * releases them all when it is destroyed.
 */
#include "engine/actions/AnimationCache.h"

#include "engine/actions/Animation.h"
#include "engine/base/OwnedInstance.h"

namespace cocos2d {

namespace {
OwnedInstance<AnimationCache> instance;
}  // namespace

AnimationCache* AnimationCache::getInstance()
{
    return instance.get([] { return new AnimationCache(); });
}

void AnimationCache::destroyInstance()
{
    instance.reset();
}

AnimationCache::~AnimationCache()
{
    for (auto& [name, animation] : _animations)
        animation->release();
}

void AnimationCache::addAnimation(Animation* animation, std::string_view name)
{
    if (animation == nullptr)
        return;
    // Retains only when emplace really inserted: a duplicate name keeps the first entry and takes
    // no extra reference.
    if (_animations.emplace(name, animation).second)
        animation->retain();
}

Animation* AnimationCache::getAnimation(std::string_view name) const
{
    const auto found = _animations.find(name);
    return found != _animations.end() ? found->second : nullptr;
}

}  // namespace cocos2d
