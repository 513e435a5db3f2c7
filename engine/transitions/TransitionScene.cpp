#include "engine/transitions/TransitionScene.h"

#include "engine/actions/ActionComposite.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionMotion.h"
#include "engine/events/EventDispatcher.h"
#include "engine/nodes/Layer.h"
#include "engine/platform/Director.h"

namespace cocos2d {

namespace {
// Lets onExit find the colour layer again and remove it.
const int kSceneFadeTag = 0xFADE;
}

TransitionScene* TransitionScene::create(float duration, Scene* scene)
{
    TransitionScene* transition = new TransitionScene();
    if (transition->initWithDuration(duration, scene)) {
        transition->autorelease();
        return transition;
    }
    // The object has not been autoreleased yet, so a failed init deletes it directly.
    delete transition;
    return nullptr;
}

bool TransitionScene::initWithDuration(float duration, Scene* scene)
{
    if (scene == nullptr || !Scene::init())
        return false;
    _duration = duration;
    _inScene = scene;
    _inScene->retain();
    // When no scene is running yet, an empty scene stands in as the old one, so draw and the enter
    // and exit calls always have a target.
    _outScene = Director::getInstance()->getRunningScene();
    if (_outScene == nullptr) {
        _outScene = Scene::create();
    }
    _outScene->retain();
    return true;
}

TransitionScene::~TransitionScene()
{
    CC_SAFE_RELEASE(_inScene);
    CC_SAFE_RELEASE(_outScene);
}

void TransitionScene::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags)
{
    // The new scene is drawn after the old one, so it lands on top wherever both are visible.
    _outScene->visit(renderer, transform, flags);
    _inScene->visit(renderer, transform, flags);
}

void TransitionScene::finish()
{
    _inScene->setVisible(true);
    _outScene->setVisible(false);
    // The switch to the new scene happens in a later frame, as a plain scene change.
    schedule(
        [this](float) {
            // Unscheduling inside the callback makes it run only once.
            unschedule("setNewScene");
            Director* director = Director::getInstance();
            // Read before the replacement and kept for cleanup(), which cleans up the old scene
            // only when this flag is set.
            _isSendCleanupToScene = director->isSendCleanupToScene();
            director->replaceScene(_inScene);
            _outScene->setVisible(true);
        },
        0.0f, "setNewScene");
}

void TransitionScene::hideOutShowIn()
{
    _inScene->setVisible(true);
    _outScene->setVisible(false);
}

void TransitionScene::onEnter()
{
    Scene::onEnter();
    // Input stays off until onExit turns it back on.
    _eventDispatcher->setEnabled(false);
    _outScene->onExitTransitionDidStart();
    _inScene->onEnter();
}

void TransitionScene::onExit()
{
    Scene::onExit();
    _eventDispatcher->setEnabled(true);
    _outScene->onExit();
    _inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup()
{
    Scene::cleanup();
    if (_isSendCleanupToScene)
        _outScene->cleanup();
}

TransitionFade* TransitionFade::create(float duration, Scene* scene)
{
    return create(duration, scene, Color3B::BLACK);
}

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color)
{
    TransitionFade* transition = new TransitionFade();
    if (transition->initWithDuration(duration, scene)) {
        // Alpha 0 makes the layer start fully transparent, and FadeIn brings it up to opaque.
        transition->_color = Color4B(color, 0);
        transition->autorelease();
        return transition;
    }
    delete transition;
    return nullptr;
}

void TransitionFade::onEnter()
{
    TransitionScene::onEnter();
    LayerColor* layer = LayerColor::create(_color);
    // The new scene stays hidden until hideOutShowIn runs halfway through.
    _inScene->setVisible(false);
    addChild(layer, 2, kSceneFadeTag);
    // Each half takes half the duration. With 1.0 s, the colour covers the old scene in 0.5 s, the
    // scenes swap, the colour clears in 0.5 s, and then finish() runs.
    layer->runAction(Sequence::create(FadeIn::create(_duration / 2), CallFunc::create([this]() { hideOutShowIn(); }),
                                      FadeOut::create(_duration / 2), CallFunc::create([this]() { finish(); }),
                                      nullptr));
}

void TransitionFade::onExit()
{
    TransitionScene::onExit();
    removeChildByTag(kSceneFadeTag, false);
}

}  // namespace cocos2d
