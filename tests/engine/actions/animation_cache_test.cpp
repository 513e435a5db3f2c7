// Animations shared by name: one animation for every asker, held by the cache
// only until the Director drops its scenes and textures, so none is left
// behind at the program's end.
#include "tests/support/HeadlessEngine.h"

USING_NS_CC;
using zgtest::HeadlessEngine;

namespace {

TEST(AnimationCache, EveryAskerGetsTheAnimationFirstAddedUnderItsName)
{
    HeadlessEngine engine;
    AnimationCache* cache = AnimationCache::getInstance();
    EXPECT_EQ(cache->getAnimation("walk"), nullptr);
    Animation* walk = Animation::create();
    cache->addAnimation(walk, "walk");
    cache->addAnimation(Animation::create(), "walk");
    cache->addAnimation(Animation::create(), "walk fast");
    EXPECT_EQ(cache->getAnimation("walk"), walk);
    EXPECT_NE(cache->getAnimation("walk fast"), walk);
    EXPECT_NE(cache->getAnimation("walk fast"), nullptr);
}

TEST(AnimationCache, LetsItsAnimationsGoWhenTheDirectorResets)
{
    HeadlessEngine engine;
    Animation* cachedOnly = Animation::create();
    Animation* stillPlayed = Animation::create();
    stillPlayed->retain();
    AnimationCache::getInstance()->addAnimation(cachedOnly, "cached only");
    AnimationCache::getInstance()->addAnimation(stillPlayed, "still played");
    const WeakRef<Animation> cachedOnlyLeft(cachedOnly);
    engine.step();  // the pool lets its references go

    Director::getInstance()->reset();
    EXPECT_EQ(cachedOnlyLeft.get(), nullptr);
    EXPECT_EQ(stillPlayed->getReferenceCount(), 1u) << "whoever plays one keeps it";
    EXPECT_EQ(AnimationCache::getInstance()->getAnimation("still played"), nullptr);
    stillPlayed->release();
}

}  // namespace
