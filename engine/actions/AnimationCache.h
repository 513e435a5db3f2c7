#pragma once
// Animations by name, made once and shared by everyone who asks for the same
// name. The cache holds one reference to each and lets them all go when the
// Director drops its scenes and textures (reset, and the program's end): an
// animation lasts as long as the pictures it shows, and whoever still plays
// one keeps its own reference.
#include <map>
#include <string>
#include <string_view>

namespace cocos2d {

class Animation;

class AnimationCache
{
public:
    static AnimationCache* getInstance();
    /** Releases every animation and the cache itself; the next getInstance starts an empty one. */
    static void destroyInstance();

    ~AnimationCache();

    /** Keeps the animation under the name; one already there stays. */
    void addAnimation(Animation* animation, std::string_view name);
    /** The animation of that name, or null; looking one up allocates nothing. */
    Animation* getAnimation(std::string_view name) const;

private:
    AnimationCache() = default;

    std::map<std::string, Animation*, std::less<>> _animations;
};

}  // namespace cocos2d
