/*
 * Implements the scene-graph node: a tree of retained children with z ordering, colour and opacity
 * that can cascade down the tree, enter and exit callbacks, drawing in z order, transforms between
 * node, parent and world space, and forwarding of actions, schedules and listeners to the
 * Director's shared managers. Children are appended unsorted and sorted lazily, by z then arrival
 * stamp, when next visited. Actions and schedules added while the node is not running start
 * paused; onEnter resumes them and onExit pauses them again. A file-wide counter lets callers
 * notice insertions, removals and reorders.
 */
#include "engine/nodes/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/Touch.h"
#include "engine/nodes/Scene.h"
#include "engine/platform/Director.h"

namespace cocos2d {

namespace {
// Stamped on each inserted or reordered child and then incremented, so later arrivals sort after
// earlier ones of equal z.
int g_globalOrderOfArrival = 1;
// Bumped by each insertion, reorder, removeAll and each removeChild that actually erases; read
// through treeChanges().
unsigned long g_treeChanges = 0;
}  // namespace

Node::Node()
{
    // Every node keeps its own pointers to the Director's shared managers; later calls go through
    // these rather than the Director.
    Director* director = Director::getInstance();
    _scheduler = director->getScheduler();
    _actionManager = director->getActionManager();
    _eventDispatcher = director->getEventDispatcher();
}

Node::~Node()
{
    CC_SAFE_RELEASE(_userObject);
    // Children are released without exit or cleanup callbacks; clearing their parent first keeps
    // any that survive from pointing back at this dying node.
    for (Node* child : _children) {
        child->_parent = nullptr;
        child->release();
    }
    _children.clear();
    // Clears this node's actions, schedules and listeners from the shared managers, whose
    // callbacks, such as the update lambda, refer to this node.
    _actionManager->removeAllActionsFromTarget(this);
    _scheduler->unscheduleAllForTarget(this);
    _eventDispatcher->removeEventListenersForTarget(this);
}

Node* Node::create()
{
    Node* node = new Node();
    if (node->init()) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

bool Node::init()
{
    return true;
}

void Node::setPosition(const Vec2& position)
{
    _position = position;
}
void Node::setPosition(float x, float y)
{
    setPosition(Vec2(x, y));
}
void Node::getPosition(float* x, float* y) const
{
    *x = _position.x;
    *y = _position.y;
}
void Node::setPositionX(float x)
{
    setPosition(Vec2(x, _position.y));
}
void Node::setPositionY(float y)
{
    setPosition(Vec2(_position.x, y));
}

void Node::setAnchorPoint(const Vec2& anchor)
{
    _anchorPoint = anchor;
    // _anchorPointInPoints always equals content size times anchor, since both setters recompute
    // it: size 100x50 with anchor (0.5, 0.5) gives (50, 25).
    _anchorPointInPoints = Vec2(_contentSize.width * anchor.x, _contentSize.height * anchor.y);
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
    _anchorPointInPoints = Vec2(size.width * _anchorPoint.x, size.height * _anchorPoint.y);
}

void Node::setScale(float scale)
{
    _scaleX = _scaleY = scale;
}
void Node::setScale(float scaleX, float scaleY)
{
    _scaleX = scaleX;
    _scaleY = scaleY;
}
void Node::setScaleX(float scaleX)
{
    _scaleX = scaleX;
}
void Node::setScaleY(float scaleY)
{
    _scaleY = scaleY;
}
void Node::setRotation(float degrees)
{
    _rotation = degrees;
}
void Node::ignoreAnchorPointForPosition(bool ignore)
{
    _ignoreAnchorPointForPosition = ignore;
}

void Node::setUserObject(Ref* object)
{
    // Retaining before releasing keeps the current object alive when it is set again.
    CC_SAFE_RETAIN(object);
    CC_SAFE_RELEASE(_userObject);
    _userObject = object;
}

// ---- colour and opacity ----

void Node::setOpacity(GLubyte opacity)
{
    _displayedOpacity = _realOpacity = opacity;
    updateCascadeOpacity();
}

void Node::updateDisplayedOpacity(GLubyte parentOpacity)
{
    // Displayed opacity is real opacity scaled by the parent's: 128 under a parent showing 128
    // gives 128 * 128 / 255 = 64.25, truncated to 64. Children are refreshed only while this node
    // cascades.
    _displayedOpacity = static_cast<GLubyte>(_realOpacity * parentOpacity / 255.0f);
    if (_cascadeOpacityEnabled) {
        for (Node* child : _children)
            child->updateDisplayedOpacity(_displayedOpacity);
    }
}

void Node::updateCascadeOpacity()
{
    // A parent that does not cascade contributes full opacity, so the node shows its real value.
    GLubyte parentOpacity = 255;
    if (_parent != nullptr && _parent->isCascadeOpacityEnabled()) {
        parentOpacity = _parent->getDisplayedOpacity();
    }
    updateDisplayedOpacity(parentOpacity);
}

void Node::disableCascadeOpacity()
{
    // Turning cascade off shows the real value on this node and recomputes each child as if under
    // full opacity.
    _displayedOpacity = _realOpacity;
    for (Node* child : _children)
        child->updateDisplayedOpacity(255);
}

void Node::setCascadeOpacityEnabled(bool enabled)
{
    if (_cascadeOpacityEnabled == enabled)
        return;
    _cascadeOpacityEnabled = enabled;
    if (enabled) {
        updateCascadeOpacity();
    } else {
        disableCascadeOpacity();
    }
}

void Node::setColor(const Color3B& color)
{
    // Sets both values, then recomputes the displayed colour from the parent and pushes it down.
    _displayedColor = _realColor = color;
    updateCascadeColor();
}

void Node::updateDisplayedColor(const Color3B& parentColor)
{
    // Each channel combines like opacity: real (255, 128, 0) under (128, 255, 255) gives (128,
    // 128, 0).
    _displayedColor.r = static_cast<GLubyte>(_realColor.r * parentColor.r / 255.0f);
    _displayedColor.g = static_cast<GLubyte>(_realColor.g * parentColor.g / 255.0f);
    _displayedColor.b = static_cast<GLubyte>(_realColor.b * parentColor.b / 255.0f);
    if (_cascadeColorEnabled) {
        for (Node* child : _children)
            child->updateDisplayedColor(_displayedColor);
    }
}

void Node::updateCascadeColor()
{
    Color3B parentColor = Color3B::WHITE;
    if (_parent != nullptr && _parent->isCascadeColorEnabled()) {
        parentColor = _parent->getDisplayedColor();
    }
    updateDisplayedColor(parentColor);
}

void Node::disableCascadeColor()
{
    _displayedColor = _realColor;
    for (Node* child : _children)
        child->updateDisplayedColor(Color3B::WHITE);
}

void Node::setCascadeColorEnabled(bool enabled)
{
    if (_cascadeColorEnabled == enabled)
        return;
    _cascadeColorEnabled = enabled;
    if (enabled) {
        updateCascadeColor();
    } else {
        disableCascadeColor();
    }
}

// ---- tree ----

void Node::setLocalZOrder(int z)
{
    // With a parent the change goes through reorderChild, so the parent re-sorts and the child
    // takes a new arrival stamp; without one only the value is stored until it is added.
    if (_parent != nullptr) {
        _parent->reorderChild(this, z);
    } else {
        _localZOrder = z;
    }
}

void Node::addChild(Node* child)
{
    // Keeps the child's current z order and tag.
    addChild(child, child->_localZOrder, child->_tag);
}
void Node::addChild(Node* child, int localZOrder)
{
    addChild(child, localZOrder, child->_tag);
}

void Node::addChild(Node* child, int localZOrder, int tag)
{
    // A null child or one that already has a parent is only logged, so a node never sits under two
    // parents.
    if (child == nullptr || child->_parent != nullptr) {
        log("Node::addChild: refused a null child or one that already has a parent");
        return;
    }
    insertChild(child, localZOrder);
    child->_tag = tag;
    child->_parent = this;
    // The parent is set before onEnter so the child's callbacks can see it; a parent not yet
    // running enters the child later through its own onEnter.
    if (_running) {
        child->onEnter();
        if (_isTransitionFinished) {
            child->onEnterTransitionDidFinish();
        }
    }
    // Recomputing this node's cascade refreshes the new child's displayed colour and opacity from
    // this node's.
    if (_cascadeColorEnabled)
        updateCascadeColor();
    if (_cascadeOpacityEnabled)
        updateCascadeOpacity();
}

unsigned long Node::treeChanges()
{
    // Two equal readings mean no insertion, reorder or erasing removal happened in between.
    return g_treeChanges;
}

void Node::insertChild(Node* child, int z)
{
    // The child is appended unsorted and retained by the tree; sortAllChildren orders it before
    // the next draw.
    ++g_treeChanges;
    _reorderChildDirty = true;
    child->retain();
    _children.push_back(child);
    child->_localZOrder = z;
    child->_orderOfArrival = g_globalOrderOfArrival++;
}

Node* Node::getChildByTag(int tag) const
{
    // Searches the current array order, which may be unsorted until the next visit; with duplicate
    // tags the first match wins.
    for (Node* child : _children) {
        if (child->_tag == tag)
            return child;
    }
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const
{
    for (Node* child : _children) {
        if (child->_name == name)
            return child;
    }
    return nullptr;
}

void Node::removeFromParent()
{
    // Cleans up; the AndCleanup form with false lets a node move elsewhere keeping its actions and
    // schedules.
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup)
{
    if (_parent != nullptr) {
        _parent->removeChild(this, cleanup);
    }
}

void Node::removeChild(Node* child, bool cleanup)
{
    auto it = std::find(_children.begin(), _children.end(), child);
    if (it == _children.end())
        return;
    // Keep the child alive through its exit callbacks, which may touch the tree.
    child->retain();
    detachChild(child, cleanup);
    // Exit callbacks may add or remove children, so the child is searched for again; if a callback
    // already took it out, nothing more is erased or released here.
    it = std::find(_children.begin(), _children.end(), child);
    if (it != _children.end()) {
        ++g_treeChanges;
        _children.erase(it);
        child->release();
    }
    // Drops the guard reference, which may free the child.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup)
{
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::detachChild(Node* child, bool cleanup)
{
    // Exit callbacks run only under a running parent; the parent pointer is cleared last, so
    // callbacks and cleanup still see it.
    if (_running) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    child->_parent = nullptr;
}

void Node::removeAllChildren()
{
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup)
{
    ++g_treeChanges;
    std::vector<Node*> children;
    // Swapping first leaves _children empty while callbacks run, so they cannot disturb this loop;
    // children added meanwhile stay attached.
    children.swap(_children);
    for (Node* child : children) {
        detachChild(child, cleanup);
        child->release();
    }
}

void Node::reorderChild(Node* child, int localZOrder)
{
    ++g_treeChanges;
    _reorderChildDirty = true;
    // A fresh stamp puts the child after siblings of equal z: A (z 0, stamp 5) and B (z 0, stamp
    // 6) drawn A then B become B then A once A is reordered to z 0.
    child->_orderOfArrival = g_globalOrderOfArrival++;
    child->_localZOrder = localZOrder;
}

void Node::sortAllChildren()
{
    if (!_reorderChildDirty)
        return;
    // Runs only after an insert or reorder; z first, then the arrival stamp, which is unique, so
    // the order is total.
    std::stable_sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
        if (a->_localZOrder != b->_localZOrder)
            return a->_localZOrder < b->_localZOrder;
        return a->_orderOfArrival < b->_orderOfArrival;
    });
    _reorderChildDirty = false;
}

Scene* Node::getScene()
{
    Node* node = this;
    while (node->_parent != nullptr)
        node = node->_parent;
    // nullptr when the topmost ancestor, or the node itself when it has no parent, is not a Scene.
    return dynamic_cast<Scene*>(node);
}

// ---- life cycle ----

void Node::onEnter()
{
    // Children enter before this node resumes and becomes running.
    _isTransitionFinished = false;
    // Iterate over a copy: an onEnter may add or remove siblings.
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->onEnter();
    resume();
    _running = true;
}

void Node::onEnterTransitionDidFinish()
{
    _isTransitionFinished = true;
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart()
{
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->onExitTransitionDidStart();
}

void Node::onExit()
{
    // Pauses this node before its children exit, the reverse of onEnter.
    pause();
    _running = false;
    std::vector<Node*> children = _children;
    for (Node* child : children)
        child->onExit();
}

void Node::cleanup()
{
    // Stops and unschedules this node, then every descendant in turn.
    stopAllActions();
    unscheduleAllSelectors();
    // Callbacks elsewhere that hold this node weakly stop with its own actions.
    dropWeakReferences();
    for (Node* child : _children)
        child->cleanup();
}

// The scheduler, action manager and event dispatcher are paused and resumed together, so a node
// that is not running gets no updates, actions or events.
void Node::resume()
{
    _scheduler->resumeTarget(this);
    _actionManager->resumeTarget(this);
    _eventDispatcher->resumeEventListenersForTarget(this);
}

void Node::pause()
{
    _scheduler->pauseTarget(this);
    _actionManager->pauseTarget(this);
    _eventDispatcher->pauseEventListenersForTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags)
{
    // An invisible node hides its whole subtree.
    if (!_visible)
        return;
    // Composing node-to-parent with the parent's transform gives this node's node-to-world, used
    // for its own drawing and passed to its children.
    const AffineTransform transform = AffineTransformConcat(getNodeToParentTransform(), parentTransform);
    sortAllChildren();
    size_t i = 0;
    // After sorting, children with negative z are drawn before this node and the rest, z 0
    // included, after it.
    for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i) {
        _children[i]->visit(renderer, transform, parentFlags);
    }
    draw(renderer, transform, parentFlags);
    for (; i < _children.size(); ++i) {
        _children[i]->visit(renderer, transform, parentFlags);
    }
}

void Node::visit()
{
    // Visits from this node as the root, with no parent transform or flags.
    visit(Director::getInstance()->getRenderer(), AffineTransform::IDENTITY, 0);
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

// ---- transforms ----

namespace {

// The cosine and sine of a clockwise rotation. Whole quarter turns are exact:
// std::sin of a half turn is not quite 0, and a picture turned over would
// miss the pixel grid by a hair and be drawn as two slightly sheared halves.
void rotationCosSin(float degrees, float& c, float& s)
{
    const float quarters = degrees / 90.0f;
    // Only whole quarter turns take the exact path; the magnitude limit keeps the cast to int in
    // range, and NaN or infinite angles fall through to cos and sin.
    if (quarters == std::floor(quarters) && std::fabs(quarters) < 1e6f) {
        static const float exact[4][2] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}};
        // Maps any whole quarter count to 0..3, negatives included: -90 degrees gives quarters -1,
        // (-1 % 4 + 4) % 4 = 3, so c = 0 and s = 1.
        const int turn = (static_cast<int>(quarters) % 4 + 4) % 4;
        c = exact[turn][0];
        s = exact[turn][1];
        return;
    }
    // Negated so positive degrees turn clockwise, matching the table, where 90 degrees gives s =
    // -1.
    const float radians = -CC_DEGREES_TO_RADIANS(degrees);
    c = std::cos(radians);
    s = std::sin(radians);
}

}  // namespace

AffineTransform Node::getNodeToParentTransform() const
{
    float x = _position.x;
    float y = _position.y;
    // With the anchor ignored, position names the bottom-left corner: this offset cancels the one
    // subtracted below when unscaled and unrotated.
    if (_ignoreAnchorPointForPosition) {
        x += _anchorPointInPoints.x;
        y += _anchorPointInPoints.y;
    }
    float c = 1.0f, s = 0.0f;
    rotationCosSin(_rotation, c, s);
    // Shifts the origin so the scaled, rotated anchor lands on the position: size 100x50, anchor
    // (0.5, 0.5), position (10, 20), no rotation or scale gives a translation of (-40, -5).
    if (_anchorPointInPoints.x != 0.0f || _anchorPointInPoints.y != 0.0f) {
        const float ax = -_anchorPointInPoints.x * _scaleX;
        const float ay = -_anchorPointInPoints.y * _scaleY;
        x += c * ax - s * ay;
        y += s * ax + c * ay;
    }
    // Scale then rotation in the linear part, translation last; there is no skew term.
    return AffineTransformMake(c * _scaleX, s * _scaleX, -s * _scaleY, c * _scaleY, x, y);
}

AffineTransform Node::getParentToNodeTransform() const
{
    return AffineTransformInvert(getNodeToParentTransform());
}

AffineTransform Node::getNodeToWorldTransform() const
{
    AffineTransform t = getNodeToParentTransform();
    // Walks up to the root, composing each ancestor's transform after the ones below it; the cost
    // grows with depth on every call.
    for (const Node* p = _parent; p != nullptr; p = p->_parent) {
        t = AffineTransformConcat(t, p->getNodeToParentTransform());
    }
    return t;
}

AffineTransform Node::getWorldToNodeTransform() const
{
    return AffineTransformInvert(getNodeToWorldTransform());
}

Rect Node::getBoundingBox() const
{
    // The content rectangle in node space, carried into the parent's space.
    return RectApplyAffineTransform(Rect(0, 0, _contentSize.width, _contentSize.height), getNodeToParentTransform());
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const
{
    return PointApplyAffineTransform(worldPoint, getWorldToNodeTransform());
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const
{
    return PointApplyAffineTransform(nodePoint, getNodeToWorldTransform());
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const
{
    // Anchor-relative coordinates: with the anchor at (50, 25) in points, node point (60, 30)
    // comes back as (10, 5).
    return convertToNodeSpace(worldPoint) - _anchorPointInPoints;
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const
{
    return convertToWorldSpace(nodePoint + _anchorPointInPoints);
}

Vec2 Node::convertTouchToNodeSpace(Touch* touch) const
{
    return convertToNodeSpace(touch->getLocation());
}
Vec2 Node::convertTouchToNodeSpaceAR(Touch* touch) const
{
    return convertToNodeSpaceAR(touch->getLocation());
}

// ---- actions ----

Action* Node::runAction(Action* action)
{
    // Added paused while the node is not running; onEnter's resume starts it.
    _actionManager->addAction(action, this, !_running);
    return action;
}

void Node::stopAllActions()
{
    _actionManager->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action)
{
    _actionManager->removeAction(action);
}
void Node::stopActionByTag(int tag)
{
    _actionManager->removeActionByTag(tag, this);
}
Action* Node::getActionByTag(int tag)
{
    return _actionManager->getActionByTag(tag, this);
}
ssize_t Node::getNumberOfRunningActions() const
{
    return _actionManager->getNumberOfRunningActionsInTarget(this);
}

// ---- scheduling ----

void Node::scheduleUpdate()
{
    scheduleUpdateWithPriority(0);
}

void Node::scheduleUpdateWithPriority(int priority)
{
    // The lambda captures this; the destructor and cleanup unschedule everything for this target.
    // Scheduled paused while the node is not running.
    _scheduler->scheduleUpdate(this, priority, !_running, [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate()
{
    _scheduler->unscheduleUpdate(this);
}

void Node::schedule(SEL_SCHEDULE selector)
{
    schedule(selector, 0.0f, Scheduler::REPEAT_FOREVER, 0.0f);
}
void Node::schedule(SEL_SCHEDULE selector, float interval)
{
    schedule(selector, interval, Scheduler::REPEAT_FOREVER, 0.0f);
}
void Node::schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay)
{
    _scheduler->schedule(selector, this, interval, repeat, delay, !_running);
}
void Node::scheduleOnce(SEL_SCHEDULE selector, float delay)
{
    // Once-only runs pass no interval and a repeat count of 0.
    schedule(selector, 0.0f, 0, delay);
}
void Node::unschedule(SEL_SCHEDULE selector)
{
    _scheduler->unschedule(selector, this);
}

void Node::schedule(const std::function<void(float)>& callback, float interval, const std::string& key)
{
    // Like the selector forms, scheduled paused while the node is not running.
    _scheduler->schedule(callback, this, interval, Scheduler::REPEAT_FOREVER, 0.0f, !_running, key);
}
void Node::scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key)
{
    _scheduler->schedule(callback, this, 0.0f, 0, delay, !_running, key);
}
void Node::unschedule(const std::string& key)
{
    _scheduler->unschedule(key, this);
}

void Node::unscheduleAllSelectors()
{
    _scheduler->unscheduleAllForTarget(this);
}

// Does nothing by default; scheduleUpdate routes the scheduler's calls here for subclasses to
// override.
void Node::update(float) {}

}  // namespace cocos2d
