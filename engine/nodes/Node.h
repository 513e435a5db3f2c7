#pragma once
// The scene-graph node. Positions are in the parent's space (design points,
// y up); the anchor point is normalised over the content size.
//
// Subclassing for drawing: override draw(renderer, transform, flags). The
// transform maps this node's space (0,0)-(contentSize) to world design points;
// hand it to Renderer::drawTexture / drawSolidRect. A node that needs to wrap
// its children's drawing (clipping, render targets) overrides visit() and calls
// Node::visit() between its own push/pop calls on the Renderer.
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace cocos2d {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

enum {
    kCCNodeTagInvalid = -1,
};

class Node : public Ref
{
public:
    static const int INVALID_TAG = -1;

    Node();
    ~Node() override;
    static Node* create();
    virtual bool init();

    // Geometry
    virtual void setPosition(const Vec2& position);
    virtual void setPosition(float x, float y);
    virtual const Vec2& getPosition() const { return _position; }
    virtual void getPosition(float* x, float* y) const;
    virtual void setPositionX(float x);
    virtual void setPositionY(float y);
    virtual float getPositionX() const { return _position.x; }
    virtual float getPositionY() const { return _position.y; }
    virtual void setAnchorPoint(const Vec2& anchor);
    virtual const Vec2& getAnchorPoint() const { return _anchorPoint; }
    virtual const Vec2& getAnchorPointInPoints() const { return _anchorPointInPoints; }
    virtual void setContentSize(const Size& size);
    virtual const Size& getContentSize() const { return _contentSize; }
    virtual void setScale(float scale);
    virtual void setScale(float scaleX, float scaleY);
    /** The x scale (as the engine has always answered). */
    virtual float getScale() const { return _scaleX; }
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    virtual float getScaleX() const { return _scaleX; }
    virtual float getScaleY() const { return _scaleY; }
    /** Degrees, clockwise. */
    virtual void setRotation(float degrees);
    virtual float getRotation() const { return _rotation; }
    /** When on, the position names the bottom-left corner whatever the anchor. */
    virtual void ignoreAnchorPointForPosition(bool ignore);
    virtual bool isIgnoreAnchorPointForPosition() const { return _ignoreAnchorPointForPosition; }
    virtual void setVisible(bool visible) { _visible = visible; }
    virtual bool isVisible() const { return _visible; }

    // Colour and opacity, with optional cascade to the children (off by default).
    virtual void setOpacity(GLubyte opacity);
    virtual GLubyte getOpacity() const { return _realOpacity; }
    virtual GLubyte getDisplayedOpacity() const { return _displayedOpacity; }
    virtual void updateDisplayedOpacity(GLubyte parentOpacity);
    virtual void setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return _realColor; }
    virtual const Color3B& getDisplayedColor() const { return _displayedColor; }
    virtual void updateDisplayedColor(const Color3B& parentColor);
    virtual void setCascadeOpacityEnabled(bool enabled);
    virtual bool isCascadeOpacityEnabled() const { return _cascadeOpacityEnabled; }
    virtual void setCascadeColorEnabled(bool enabled);
    virtual bool isCascadeColorEnabled() const { return _cascadeColorEnabled; }

    // Identity
    virtual void setTag(int tag) { _tag = tag; }
    virtual int getTag() const { return _tag; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getName() const { return _name; }
    virtual void setUserData(void* data) { _userData = data; }
    virtual void* getUserData() const { return _userData; }
    virtual void setUserObject(Ref* object);
    virtual Ref* getUserObject() const { return _userObject; }

    // Tree
    virtual void setLocalZOrder(int z);
    virtual int getLocalZOrder() const { return _localZOrder; }
    virtual void setZOrder(int z) { setLocalZOrder(z); }
    virtual int getZOrder() const { return _localZOrder; }
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    virtual const std::vector<Node*>& getChildren() const { return _children; }
    virtual ssize_t getChildrenCount() const { return static_cast<ssize_t>(_children.size()); }
    virtual Node* getParent() const { return _parent; }
    virtual void setParent(Node* parent) { _parent = parent; }
    virtual void removeFromParent();
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    virtual void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    /** Orders the children by (z, arrival); done before drawing and event routing. */
    virtual void sortAllChildren();
    Scene* getScene();

    // Life cycle
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    /** Stops the actions and schedules of this node and its whole subtree, and empties their weak references. */
    virtual void cleanup();
    virtual bool isRunning() const { return _running; }
    /** Resumes/pauses this node's actions, schedules and touch listeners. */
    virtual void resume();
    virtual void pause();

    // Drawing
    /** Draws the subtree under parentTransform (world of the parent); skipped when invisible. */
    virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    /** Draws the subtree as if the parent stood at the world origin (render-target captures). */
    virtual void visit();
    /** Draws this node alone; transform maps node space to world design points. */
    virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);

    // Transforms
    virtual AffineTransform getNodeToParentTransform() const;
    virtual AffineTransform getParentToNodeTransform() const;
    virtual AffineTransform getNodeToWorldTransform() const;
    virtual AffineTransform getWorldToNodeTransform() const;
    /** The content rectangle in the parent's space (visibility plays no part). */
    virtual Rect getBoundingBox() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(Touch* touch) const;

    // Actions
    virtual Action* runAction(Action* action);
    /** Stops the actions of this node only, not of its children. */
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag);
    ssize_t getNumberOfRunningActions() const;

    // Scheduling
    /** Calls update(dt) every frame at priority 0, after the actions. */
    void scheduleUpdate();
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    void schedule(SEL_SCHEDULE selector);
    void schedule(SEL_SCHEDULE selector, float interval);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllSelectors();
    virtual void update(float delta);

    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    EventDispatcher* getEventDispatcher() const { return _eventDispatcher; }

    /** Global counter that orders children of equal z by arrival. */
    int getOrderOfArrival() const { return _orderOfArrival; }

    /** Goes up whenever a child is added, removed or given a new z anywhere: what draws in what order may have changed.
     */
    static unsigned long treeChanges();

protected:
    void updateCascadeOpacity();
    void updateCascadeColor();
    void disableCascadeOpacity();
    void disableCascadeColor();
    /** Tells a leaving child it leaves (and cleans it up when asked); the caller unlinks it. */
    void detachChild(Node* child, bool cleanup);
    void insertChild(Node* child, int z);

    Vec2 _position;
    Vec2 _anchorPoint;
    Vec2 _anchorPointInPoints;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _ignoreAnchorPointForPosition = false;
    bool _visible = true;
    bool _running = false;
    bool _isTransitionFinished = false;
    bool _reorderChildDirty = false;

    GLubyte _realOpacity = 255;
    GLubyte _displayedOpacity = 255;
    Color3B _realColor = Color3B::WHITE;
    Color3B _displayedColor = Color3B::WHITE;
    bool _cascadeOpacityEnabled = false;
    bool _cascadeColorEnabled = false;

    int _tag = INVALID_TAG;
    std::string _name;
    void* _userData = nullptr;
    Ref* _userObject = nullptr;
    int _localZOrder = 0;
    int _orderOfArrival = 0;

    Node* _parent = nullptr;
    std::vector<Node*> _children;

    Scheduler* _scheduler;
    ActionManager* _actionManager;
    EventDispatcher* _eventDispatcher;
};

}  // namespace cocos2d
