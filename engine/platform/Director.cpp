/*
 * Runs the frames of a single director made on first use: it owns the texture cache, scheduler,
 * action manager and event dispatcher, and holds retains on the view, the running and next scenes
 * and the notification node. Each drawScene runs the scheduler, swaps in a queued scene, then
 * draws the frame or leaves it pending, and finally drains the autorelease pool. Until the first
 * frame is over, request-only visits ask ahead for the pictures a tree would show.
 */
#include "engine/platform/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/actions/AnimationCache.h"
#include "engine/base/FirstFrame.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/label/GlyphPageTextures.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/transitions/TransitionScene.h"

#include <chrono>
#include <ctime>

namespace cocos2d {

namespace {
// Set while the program loads, before main: start-up is measured from here.
const std::chrono::steady_clock::time_point programStart = std::chrono::steady_clock::now();

void logFirstFrame()
{
    static bool logged = false;
    if (logged)
        return;
    logged = true;
    const std::chrono::duration<double, std::milli> since = std::chrono::steady_clock::now() - programStart;
    // The main thread's own processor time holds steady on a busy machine, where the wall time does not.
    timespec used{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
    log("first frame drawn %.0f ms after the program started (main thread: %.0f ms of processor time)", since.count(),
        used.tv_sec * 1e3 + used.tv_nsec / 1e6);
}
}  // namespace

Director* Director::getInstance()
{
    static Director* instance = new Director();
    return instance;
}

Director::Director()
    : _textureCache(new TextureCache()), _scheduler(new Scheduler()), _actionManager(new ActionManager()),
      _eventDispatcher(new EventDispatcher())
{
    // The action manager is updated as a system-priority scheduler entry, so actions advance only
    // when the scheduler does, that is while the director is not paused.
    ActionManager* actions = _actionManager;
    _scheduler->scheduleUpdate(actions, Scheduler::PRIORITY_SYSTEM, false,
                               [actions](float dt) { actions->update(dt); });
}

void Director::setOpenGLView(GLView* view)
{
    if (view == _openGLView)
        return;
    CC_SAFE_RETAIN(view);
    CC_SAFE_RELEASE(_openGLView);
    _openGLView = view;
}

Renderer* Director::getRenderer() const
{
    return _openGLView != nullptr ? _openGLView->getRenderer() : nullptr;
}

void Director::runWithScene(Scene* scene)
{
    // A null scene, or one given while another runs, goes to replaceScene, which ignores null.
    if (scene == nullptr || _runningScene != nullptr) {
        replaceScene(scene);
        return;
    }
    CC_SAFE_RETAIN(scene);
    CC_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
    // Its pictures are decoded while the run gets ready for its first frame.
    askForPicturesShownBy(scene);
    // The scene becomes the running one only in the next drawScene, through setNextScene.
    startAnimation();
}

void Director::replaceScene(Scene* scene)
{
    if (scene == nullptr)
        return;
    // With nothing running or queued, this is the first scene, so it takes the runWithScene path.
    if (_runningScene == nullptr && _nextScene == nullptr) {
        runWithScene(scene);
        return;
    }
    // Asking again for the scene already queued takes no second retain.
    if (scene == _nextScene)
        return;
    scene->retain();
    CC_SAFE_RELEASE(_nextScene);
    _nextScene = scene;
    // The scene being replaced will be cleaned up as well as exited when the swap happens.
    _sendCleanupToScene = true;
}

void Director::setNextScene()
{
    // Both checks are made before the swap: an incoming transition takes over the old scene's
    // exit, and when the outgoing scene is a transition the new scene's onEnter is not called
    // here.
    const bool runningIsTransition = dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
    const bool newIsTransition = dynamic_cast<TransitionScene*>(_nextScene) != nullptr;
    Scene* previous = _runningScene;
    // A transition takes over the old scene's exit; otherwise the old scene leaves now.
    if (!newIsTransition && previous != nullptr) {
        previous->onExitTransitionDidStart();
        previous->onExit();
        if (_sendCleanupToScene)
            previous->cleanup();
    }
    _runningScene = _nextScene;
    _nextScene = nullptr;
    // The retain taken when the scene was queued becomes the running scene's; the old scene's
    // retain is dropped only after its exit calls.
    if (previous != nullptr)
        previous->release();
    if (!runningIsTransition && _runningScene != nullptr) {
        _runningScene->onEnter();
        _runningScene->onEnterTransitionDidFinish();
    }
}

Size Director::getWinSize() const
{
    return _openGLView != nullptr ? _openGLView->getDesignResolutionSize() : Size::ZERO;
}

Size Director::getWinSizeInPixels() const
{
    return _openGLView != nullptr ? _openGLView->getFrameSize() : Size::ZERO;
}

Size Director::getVisibleSize() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleSize() : Size::ZERO;
}

Vec2 Director::getVisibleOrigin() const
{
    return _openGLView != nullptr ? _openGLView->getVisibleOrigin() : Vec2::ZERO;
}

Vec2 Director::convertToGL(const Vec2& point) const
{
    return Vec2(point.x, getWinSize().height - point.y);
}
Vec2 Director::convertToUI(const Vec2& point) const
{
    return Vec2(point.x, getWinSize().height - point.y);
}

void Director::setAnimationInterval(double interval)
{
    // Zero or negative intervals are ignored, keeping the previous value (1/60 s after reset).
    if (interval > 0.0)
        _animationInterval = interval;
}

void Director::mainLoop()
{
    if (_invalid)
        return;
    // The step is always the fixed interval, not the time measured between calls.
    drawScene(static_cast<float>(_animationInterval));
}

void Director::drawScene(float dt, bool draw)
{
    _deltaTime = dt;
    // While paused, schedules and actions stand still, but a queued scene still swaps in and
    // frames still draw.
    if (!_paused) {
        _scheduler->update(dt);
    }
    if (_nextScene != nullptr) {
        setNextScene();
    }
    if (draw) {
        Renderer* renderer = getRenderer();
        // With draw on demand, the frame is skipped when the renderer has no queued commands;
        // readFramePixels draws it later if a screenshot needs it.
        _framePending = _drawOnDemand && renderer != nullptr && !renderer->hasQueuedCommands();
        if (!_framePending)
            drawFrame();
        if (_displayStats)
            showStats(dt);
    }
    // A headless run draws only the frames a screenshot reads: by the end of
    // its second step the first frame is over, drawn or not.
    if (_totalFrames == 1)
        FirstFrame::end();
    ++_totalFrames;
    // Objects autoreleased during the step that nothing else retains are freed here.
    PoolManager::getInstance()->clear();
}

void Director::drawFrame()
{
    Renderer* renderer = getRenderer();
    if (renderer == nullptr)
        return;
    _openGLView->updateScreenMapping();
    // The scene's pictures are asked for again before drawing, until the first frame is over.
    askForPicturesShownBy(_runningScene);
    renderer->clear(Color4B(0, 0, 0, 255));
    if (_runningScene != nullptr) {
        _runningScene->visit(renderer, AffineTransform::IDENTITY, 0);
    }
    if (_notificationNode != nullptr) {
        _notificationNode->visit(renderer, AffineTransform::IDENTITY, 0);
    }
    renderer->runQueuedCommands();
    _openGLView->swapBuffers();
    _framePending = false;
    ++_drawnFrames;
    logFirstFrame();
    if (_drawnFrames == 1)
        FirstFrame::end();
}

void Director::askForPicturesShownBy(Node* node)
{
    Renderer* renderer = getRenderer();
    // This matters only until the first frame ends; after that, or with no view or renderer, it
    // does nothing.
    if (renderer == nullptr || _openGLView == nullptr || FirstFrame::isOver())
        return;
    _openGLView->updateScreenMapping();
    renderer->setRequestingOnly(true);
    if (node != nullptr)
        node->visit(renderer, AffineTransform::IDENTITY, 0);
    if (_notificationNode != nullptr)
        _notificationNode->visit(renderer, AffineTransform::IDENTITY, 0);
    renderer->setRequestingOnly(false);
}

void Director::useIdleTime(std::chrono::steady_clock::time_point until)
{
    Renderer* renderer = getRenderer();
    // Idle time is used only after a frame has been drawn and while the deadline is still ahead.
    if (renderer == nullptr || _drawnFrames == 0 || std::chrono::steady_clock::now() >= until)
        return;
    text::makeGlyphPageTexturesAhead();
    while (std::chrono::steady_clock::now() < until && Texture2D::makeOneTextureAhead(renderer->getSDLRenderer())) {}
}

bool Director::readFramePixels(std::vector<uint8_t>& rgba, int& width, int& height)
{
    Renderer* renderer = getRenderer();
    if (renderer == nullptr)
        return false;
    // A frame skipped by draw on demand is drawn now, so the pixels read show the current state.
    if (_framePending)
        drawFrame();
    return renderer->readPixels(rgba, width, height);
}

void Director::showStats(float dt)
{
    _statsTime += dt;
    ++_statsFrames;
    // The title is updated about once a second; e.g. 60 frames over 1.0 s shows "60.0 fps".
    if (_statsTime >= 1.0f && _openGLView != nullptr) {
        _openGLView->setWindowTitle(StringUtils::format("%.1f fps", _statsFrames / _statsTime));
        _statsTime = 0.0f;
        _statsFrames = 0;
    }
}

void Director::setNotificationNode(Node* node)
{
    // The new node is retained before the old one is released, so passing the current node again
    // keeps it alive; it exits, is cleaned up and then enters again.
    if (node != nullptr) {
        node->retain();
    }
    if (_notificationNode != nullptr) {
        _notificationNode->onExit();
        _notificationNode->cleanup();
        _notificationNode->release();
    }
    _notificationNode = node;
    if (_notificationNode != nullptr) {
        _notificationNode->onEnter();
    }
}

void Director::reset()
{
    // Teardown goes in order: the notification node and the scenes first, then the pool, actions,
    // schedules, listeners, caches and the view, then the settings return to their start values.
    setNotificationNode(nullptr);
    if (_runningScene != nullptr) {
        _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    CC_SAFE_RELEASE_NULL(_nextScene);
    PoolManager::getInstance()->clear();
    _actionManager->removeAllActions();
    _scheduler->unscheduleAll();
    _eventDispatcher->removeAllEventListeners();
    _eventDispatcher->setEnabled(true);
    AnimationCache::destroyInstance();
    _textureCache->removeAllTextures();
    setOpenGLView(nullptr);
    _sendCleanupToScene = false;
    _animationInterval = 1.0 / 60.0;
    _invalid = false;
    _paused = false;
    _displayStats = false;
    _endRequested = false;
    _drawOnDemand = false;
    _framePending = false;
    _totalFrames = 0;
    _drawnFrames = 0;
    // A second clear frees whatever the teardown itself autoreleased.
    PoolManager::getInstance()->clear();
}

}  // namespace cocos2d
