#pragma once
// Frame animations for sprites.
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Vector.h"

namespace cocos2d {

class SpriteFrame;

class AnimationFrame : public Ref
{
public:
    static AnimationFrame* create(SpriteFrame* frame, float delayUnits);
    ~AnimationFrame() override;
    SpriteFrame* getSpriteFrame() const { return _spriteFrame; }
    float getDelayUnits() const { return _delayUnits; }

private:
    SpriteFrame* _spriteFrame = nullptr;
    float _delayUnits = 1.0f;
};

/** A list of frames, each shown for delayPerUnit seconds; keep it with retain()/release(). */
class Animation : public Ref
{
public:
    static Animation* create();
    static Animation* createWithSpriteFrames(const Vector<SpriteFrame*>& frames, float delay = 0.0f,
                                             unsigned int loops = 1);

    /** Adds the whole picture of a file as the next frame. */
    void addSpriteFrameWithFile(const std::string& filename);
    void addSpriteFrame(SpriteFrame* frame);
    void setDelayPerUnit(float delay) { _delayPerUnit = delay; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    /** When set, stopping the Animate (at its end) puts back the frame shown before it started. */
    void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
    bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
    void setLoops(unsigned int loops) { _loops = loops; }
    unsigned int getLoops() const { return _loops; }
    float getDuration() const { return _totalDelayUnits * _delayPerUnit; }
    float getTotalDelayUnits() const { return _totalDelayUnits; }
    const Vector<AnimationFrame*>& getFrames() const { return _frames; }

private:
    Vector<AnimationFrame*> _frames;
    float _delayPerUnit = 0.0f;
    float _totalDelayUnits = 0.0f;
    unsigned int _loops = 1;
    bool _restoreOriginalFrame = false;
};

/**
 * Plays an Animation on a Sprite. The duration is fixed when the Animate is
 * made (frames x delay); frame i shows once the elapsed time reaches i x delay,
 * frame 0 at the first step.
 */
class Animate : public ActionInterval
{
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    Animation* getAnimation() const { return _animation; }

protected:
    Animation* _animation = nullptr;
    std::vector<float> _splitTimes;
    int _nextFrame = 0;
    SpriteFrame* _origFrame = nullptr;
    unsigned int _executedLoops = 0;
};

}  // namespace cocos2d
