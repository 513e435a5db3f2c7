#pragma once
// Runs the scenes. One frame (drawScene): every running action steps, then the
// nodes' update callbacks, then custom timers; then a pending scene change is
// applied; then the scene is drawn; then the autorelease pool is drained.
// Drawing on demand (headless runs), a frame is drawn only once its pixels are
// read or a queued save needs it; nothing else depends on a frame being drawn.
#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class ActionManager;
class EventDispatcher;
class GLView;
class Node;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

class Director : public Ref
{
public:
    static Director* getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _openGLView; }
    /** The view's renderer; null without a view. */
    Renderer* getRenderer() const;
    TextureCache* getTextureCache() const { return _textureCache; }
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    /** Shows the first scene from the next frame: onEnter, then onEnterTransitionDidFinish. */
    void runWithScene(Scene* scene);
    /** Changes scene in the next frame, after its updates; the last call in a frame wins. */
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }
    /** A node drawn above every scene (alerts and the like); it is running while set. Null removes it. */
    void setNotificationNode(Node* node);
    Node* getNotificationNode() const { return _notificationNode; }
    bool isSendCleanupToScene() const { return _sendCleanupToScene; }

    /** The design size (as the view's resolution policy computed it). */
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /** View coordinates (y down) to design points (y up), and back. */
    Vec2 convertToGL(const Vec2& point) const;
    Vec2 convertToUI(const Vec2& point) const;

    void setAnimationInterval(double interval);
    double getAnimationInterval() const { return _animationInterval; }
    /** While stopped, frames neither update nor draw (events are still polled). */
    void stopAnimation() { _invalid = true; }
    void startAnimation() { _invalid = false; }
    bool isAnimationStopped() const { return _invalid; }
    /** While paused, frames draw but do not update. */
    void pause() { _paused = true; }
    void resume() { _paused = false; }
    bool isPaused() const { return _paused; }
    /** Shows the frame rate in the window title. */
    void setDisplayStats(bool show) { _displayStats = show; }
    bool isDisplayStats() const { return _displayStats; }

    float getDeltaTime() const { return _deltaTime; }
    unsigned int getTotalFrames() const { return _totalFrames; }

    /** One fixed step of the animation interval, unless stopped. */
    void mainLoop();
    /** One frame with the given dt; draw=false skips drawing (catch-up steps). */
    void drawScene(float dt, bool draw = true);

    /**
     * On demand, a frame's drawing waits until readFramePixels asks for it (or a
     * queued save needs the frame); a newer frame replaces one never drawn.
     */
    void setDrawOnDemand(bool onDemand) { _drawOnDemand = onDemand; }
    bool isDrawOnDemand() const { return _drawOnDemand; }
    /** Frames drawn so far (a frame read twice is drawn once). */
    unsigned int getDrawnFrames() const { return _drawnFrames; }
    /**
     * Spends the time between frames, until the deadline, on work the frame
     * that first shows something would otherwise do: the textures of glyph
     * pages and of pictures wanted soon. Does nothing until the first frame is
     * drawn: that frame has the machine to itself.
     */
    void useIdleTime(std::chrono::steady_clock::time_point until);
    /**
     * Until the first frame is over every picture waits to be asked for: a
     * pass that draws nothing asks for the pictures the node (a scene, or a
     * layer at the origin still being built) would show now, so that they are
     * decoded side by side while the rest is built, before a frame draws them
     * one by one. Does nothing once the first frame is over.
     */
    void askForPicturesShownBy(Node* node);
    /** The last frame's pixels as RGBA rows, top row first, drawing it first if it is pending. */
    bool readFramePixels(std::vector<uint8_t>& rgba, int& width, int& height);

    /** Asks the run loop to finish. */
    void end() { _endRequested = true; }
    bool isEndRequested() const { return _endRequested; }

    /** Drops the scenes, schedules, actions, listeners, cached animations and textures (between tests, and at the end).
     */
    void reset();

private:
    Director();
    void setNextScene();
    void drawFrame();
    void showStats(float dt);

    GLView* _openGLView = nullptr;
    TextureCache* _textureCache;
    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;

    Scene* _runningScene = nullptr;
    Node* _notificationNode = nullptr;
    Scene* _nextScene = nullptr;
    bool _sendCleanupToScene = false;

    double _animationInterval = 1.0 / 60.0;
    bool _invalid = false;
    bool _paused = false;
    bool _displayStats = false;
    bool _endRequested = false;
    bool _drawOnDemand = false;
    bool _framePending = false;
    float _deltaTime = 0.0f;
    unsigned int _totalFrames = 0;
    unsigned int _drawnFrames = 0;
    float _statsTime = 0.0f;
    unsigned int _statsFrames = 0;
};

}  // namespace cocos2d
