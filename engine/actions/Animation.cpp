/*
 * Builds frame animations and plays them on sprites. An Animation holds retained AnimationFrames,
 * each a sprite frame with a weight in delay units. When an Animate is created, it turns these
 * weights into split points on the 0..1 time of one loop. Its update then shows every frame whose
 * split has been reached. The frame shown before starting is saved at start and put back at stop
 * when the animation asks for it.
 */
#include "engine/actions/Animation.h"

#include <cmath>

#include "engine/nodes/Sprite.h"
#include "engine/nodes/SpriteFrame.h"
#include "engine/platform/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace cocos2d {

AnimationFrame* AnimationFrame::create(SpriteFrame* frame, float delayUnits)
{
    AnimationFrame* result = new AnimationFrame();
    result->_spriteFrame = frame;
    frame->retain();
    result->_delayUnits = delayUnits;
    result->autorelease();
    return result;
}

AnimationFrame::~AnimationFrame()
{
    CC_SAFE_RELEASE(_spriteFrame);
}

Animation* Animation::create()
{
    Animation* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay, unsigned int loops)
{
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->_delayPerUnit = delay;
    animation->_loops = loops;
    return animation;
}

void Animation::addSpriteFrameWithFile(const std::string& filename)
{
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(filename);
    const Size size = texture->getContentSize();
    addSpriteFrame(SpriteFrame::createWithTexture(texture, Rect(0, 0, size.width, size.height)));
}

void Animation::addSpriteFrame(SpriteFrame* frame)
{
    // Every frame added here weighs one unit, so the total grows by one per frame.
    _frames.pushBack(AnimationFrame::create(frame, 1.0f));
    _totalDelayUnits += 1.0f;
}

Animate* Animate::create(Animation* animation)
{
    Animate* animate = new Animate();
    const float singleDuration = animation->getDuration();
    // Duration and split points are computed here; later edits to the Animation's delay or frames
    // do not move them.
    animate->initWithDuration(singleDuration * animation->getLoops());
    animate->_animation = animation;
    animation->retain();
    animate->_splitTimes.reserve(animation->getFrames().size());
    float accumulatedUnits = 0.0f;
    const float unitTime =
        animation->getTotalDelayUnits() > 0.0f ? singleDuration / animation->getTotalDelayUnits() : 0.0f;
    for (AnimationFrame* frame : animation->getFrames()) {
        // Example: three one-unit frames give splits 0, 1/3 and 2/3; a zero duration puts every
        // split at 0.
        const float split = singleDuration > 0.0f ? (accumulatedUnits * unitTime) / singleDuration : 0.0f;
        accumulatedUnits += frame->getDelayUnits();
        animate->_splitTimes.push_back(split);
    }
    animate->autorelease();
    return animate;
}

Animate::~Animate()
{
    CC_SAFE_RELEASE(_animation);
    CC_SAFE_RELEASE(_origFrame);
}

void Animate::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    // Any frame kept from an earlier run is released before a new one is taken.
    CC_SAFE_RELEASE_NULL(_origFrame);
    if (_animation->getRestoreOriginalFrame()) {
        if (Sprite* sprite = dynamic_cast<Sprite*>(target)) {
            _origFrame = sprite->getSpriteFrame();
            CC_SAFE_RETAIN(_origFrame);
        }
    }
    _nextFrame = 0;
    _executedLoops = 0;
}

void Animate::stop()
{
    if (_animation->getRestoreOriginalFrame() && _origFrame != nullptr) {
        if (Sprite* sprite = dynamic_cast<Sprite*>(_target))
            sprite->setSpriteFrame(_origFrame);
    }
    ActionInterval::stop();
}

void Animate::update(float t)
{
    // At t == 1 the loop is over: keep counting in the last loop so its last frame shows.
    if (t < 1.0f) {
        t *= _animation->getLoops();
        const unsigned int loopNumber = static_cast<unsigned int>(t);
        // Example: with two loops, t=0.6 scales to 1.2, loop 1 begins, scanning restarts at frame
        // 0, and the loop-local t becomes 0.2.
        if (loopNumber > _executedLoops) {
            _nextFrame = 0;
            _executedLoops++;
        }
        t = std::fmod(t, 1.0f);
    }
    Sprite* sprite = dynamic_cast<Sprite*>(_target);
    if (sprite == nullptr)
        return;
    const Vector<AnimationFrame*>& frames = _animation->getFrames();
    const int count = static_cast<int>(frames.size());
    // Frames are shown in order from _nextFrame, so a large step sets each passed frame in turn
    // and the last one reached stays visible.
    for (int i = _nextFrame; i < count; ++i) {
        if (_splitTimes[static_cast<size_t>(i)] > t)
            break;
        sprite->setSpriteFrame(frames.at(static_cast<size_t>(i))->getSpriteFrame());
        _nextFrame = i + 1;
    }
}

Animate* Animate::clone() const
{
    return create(_animation);
}

}  // namespace cocos2d
