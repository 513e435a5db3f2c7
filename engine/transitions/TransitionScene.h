#pragma once
// Scene changes with an effect. While a transition runs, both scenes are
// running (both update), input is off, and the transition draws them. At its
// start the old scene gets onExitTransitionDidStart and the new one onEnter;
// when it is over the old scene gets onExit and the new one
// onEnterTransitionDidFinish, and input comes back.
#include "engine/base/Color.h"
#include "engine/nodes/Scene.h"

namespace cocos2d {

class TransitionScene : public Scene
{
public:
    TransitionScene() = default;
    static TransitionScene* create(float duration, Scene* scene);
    ~TransitionScene() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

    /** Called by the effect when it is over: hands the stage to the new scene. */
    void finish();
    /** Shows the new scene and hides the old one (halfway through a fade). */
    void hideOutShowIn();
    Scene* getInScene() const { return _inScene; }

protected:
    bool initWithDuration(float duration, Scene* scene);

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.0f;
    bool _isSendCleanupToScene = false;
};

/** Fades the old scene out to a colour (black by default), then the new scene in. */
class TransitionFade : public TransitionScene
{
public:
    TransitionFade() = default;
    static TransitionFade* create(float duration, Scene* scene);
    static TransitionFade* create(float duration, Scene* scene, const Color3B& color);

    void onEnter() override;
    void onExit() override;

protected:
    Color4B _color;
};

}  // namespace cocos2d
