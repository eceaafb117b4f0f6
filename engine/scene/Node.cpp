/*
 * Keeps the scene tree and derives from it what a node looks like and where it is. Each node has
 * two child lists, ordinary children and renderer children, which share the attach, detach and
 * sort code but are reached through separate calls. Attaching to a node on stage sends the enter
 * hooks down the new subtree, and detaching sends the exit hooks before the link is cut.
 * Transforms, opacity, colour and visibility are worked out on demand by walking up the parents,
 * so setters only store values. Actions and timers live in the Director's services, and a node
 * notes which of them it has used.
 */
#include "engine/scene/Node.h"

#include <cassert>
#include <utility>

#include "engine/actions/ActionManager.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine
{
namespace
{
// Ties in z keep the order of insertion; the counter is global so that a node
// moved between parents still sorts after its new older siblings.
std::uint64_t nextArrival = 0;
} // namespace

Node* Node::create()
{
    Node* node = new Node();
    return autoreleasedOrNull(node, node->init());
}

Node::Node() = default;

Node::~Node()
{
    // Children outlive their parent only if something else holds them; they
    // must not point back at a dead parent.
    for (Node* child : _children)
        child->_parent = nullptr;
    for (Node* child : _rendererChildren)
        child->_parent = nullptr;
    Director& director = Director::instance();
    // These services were given this node's bare pointer and must forget it before the memory
    // goes. The action and scheduler flags are raised on first use and not lowered again, so a
    // node that never used a service skips the call.
    if (_usedActions)
        director.actionManager().removeAllActions(this);
    if (_usedScheduler)
        director.scheduler().unscheduleAll(this);
    if (_usedListeners)
        director.eventDispatcher().removeNodeListeners(this);
}

bool Node::init()
{
    return true;
}

// The position is left alone. Being corner-positioned, the node uses the centre anchor only as the
// pivot for scale and rotation. The window size is read once, so a later change of it is not
// followed.
void Node::coverWindow()
{
    setAnchorPoint({0.5f, 0.5f});
    setCornerPositioned(true);
    setContentSize(Director::instance().winSize());
}

void Node::setPosition(float x, float y)
{
    _position = {x, y};
}

void Node::setPosition(Vec2 position)
{
    _position = position;
}

void Node::setPositionX(float x)
{
    _position.x = x;
}

void Node::setPositionY(float y)
{
    _position.y = y;
}

void Node::setAnchorPoint(Vec2 anchor)
{
    _anchorPoint = anchor;
}

Vec2 Node::anchorPoint() const
{
    return _anchorPoint;
}

void Node::setCornerPositioned(bool cornerPositioned)
{
    _cornerPositioned = cornerPositioned;
}

void Node::setContentSize(const Size& size)
{
    _contentSize = size;
}

Size Node::contentSize() const
{
    return _contentSize;
}

void Node::setScale(float scale)
{
    _scaleX = scale;
    _scaleY = scale;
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

void Node::setVisible(bool visible)
{
    _visible = visible;
}

bool Node::isVisible() const
{
    return _visible;
}

// One hidden ancestor is enough to hide the node. Being on stage is not checked.
bool Node::isVisibleInTree() const
{
    for (const Node* node = this; node; node = node->_parent)
        if (!node->isVisible())
            return false;
    return true;
}

void Node::setOpacity(std::uint8_t opacity)
{
    _opacity = opacity;
}

// Recurses upwards and stops below the first parent that does not cascade. The division truncates:
// 128 under a parent whose effective opacity is 128 gives 16384 / 255 = 64.
std::uint8_t Node::effectiveOpacity() const
{
    if (!_parent || !_parent->_opacityCascades)
        return _opacity;
    return static_cast<std::uint8_t>(_opacity * _parent->effectiveOpacity() / 255);
}

void Node::setColor(const Rgb& color)
{
    _color = color;
}

Rgb Node::effectiveColor() const
{
    if (!_parent || !_parent->_colorCascades)
        return _color;
    // Each channel is scaled separately, so white (255) on either side leaves the other unchanged;
    // 200 under 100 gives 78.
    const Rgb inherited = _parent->effectiveColor();
    return {static_cast<std::uint8_t>(_color.r * inherited.r / 255),
            static_cast<std::uint8_t>(_color.g * inherited.g / 255),
            static_cast<std::uint8_t>(_color.b * inherited.b / 255)};
}

void Node::setOpacityCascades(bool cascades)
{
    _opacityCascades = cascades;
}

void Node::setColorCascades(bool cascades)
{
    _colorCascades = cascades;
}

void Node::setZOrder(int z)
{
    if (_zOrder == z)
        return;
    _zOrder = z;
    // Nothing is sorted here; the list is put in order when it is next asked for.
    markParentUnsorted();
}

void Node::markParentUnsorted()
{
    if (!_parent)
        return;
    if (_isRendererChild)
        _parent->_rendererChildrenUnsorted = true;
    else
        _parent->_childrenUnsorted = true;
}

void Node::addChild(Node* child)
{
    // The child keeps its own z and tag. The null checks only protect these reads; attachChild
    // then turns a null child away.
    addChild(child, child ? child->_zOrder : 0, child ? child->_tag : NO_TAG);
}

void Node::addChild(Node* child, int z)
{
    addChild(child, z, child ? child->_tag : NO_TAG);
}

void Node::addChild(Node* child, int z, int tag)
{
    attachChild(_children, child, z, tag);
}

void Node::addRendererChild(Node* child, int z, int tag)
{
    attachChild(_rendererChildren, child, z, tag);
}

// Links the child fully before any hook runs, so onEnter can already reach its parent. A child
// that has a parent stops a build with asserts; otherwise it is logged and stays where it was.
void Node::attachChild(RefVector<Node>& list, Node* child, int z, int tag)
{
    if (!child || child == this)
        return;
    assert(!child->_parent && "addChild: the child already has a parent");
    if (child->_parent)
    {
        logTag("scene", "addChild: the child already has a parent");
        return;
    }
    list.pushBack(child);
    child->_parent = this;
    // Which list was passed in decides the kind; removal, z changes and sorting rely on this flag.
    child->_isRendererChild = &list == &_rendererChildren;
    child->_zOrder = z;
    child->_tag = tag;
    // A child that is removed and added again gets a new number, so it goes behind its equals in
    // z.
    child->_arrival = ++nextArrival;
    if (child->_isRendererChild)
        _rendererChildrenUnsorted = true;
    else
        _childrenUnsorted = true;
    // Under a parent that is off stage the child waits and enters with the parent's own onEnter.
    if (_onStage)
        enterSubtree(child);
}

void Node::enterSubtree(Node* child)
{
    child->onEnter();
    // While the scene is still moving in, the finished hook is held back; the child gets it when
    // onEnterTransitionFinished is passed down from above.
    if (!child->isInEnteringTransition())
        child->onEnterTransitionFinished();
}

bool Node::isInEnteringTransition() const
{
    // Transitions belong to whole scenes, so the question is asked about the root.
    return Director::instance().isSceneInEntryTransition(root());
}

void Node::removeChild(Node* child, bool cleanup)
{
    // Renderer children are ignored here, so a node's own drawing parts can't be taken away
    // through the ordinary call.
    if (!child || child->_parent != this || child->_isRendererChild)
        return;
    detachChild(_children, child, cleanup);
}

void Node::removeRendererChild(Node* child, bool cleanup)
{
    if (!child || child->_parent != this || !child->_isRendererChild)
        return;
    detachChild(_rendererChildren, child, cleanup);
}

void Node::detachChild(RefVector<Node>& list, Node* child, bool cleanup)
{
    // The exit hooks and cleanup run while the child is still linked, so they can use its parent.
    // Without cleanup its actions and timers stay registered, ready for the child to be added
    // again.
    if (child->_onStage)
    {
        child->onExitTransitionStarted();
        child->onExit();
    }
    if (cleanup)
        child->cleanup();
    // The hooks above may already have moved the child.
    if (child->_parent != this)
        return;
    // The parent is cleared before the erase, because the list may hold the last reference to the
    // child.
    child->_parent = nullptr;
    list.eraseObject(child);
}

void Node::removeFromParent(bool cleanup)
{
    if (!_parent)
        return;
    if (_isRendererChild)
        _parent->removeRendererChild(this, cleanup);
    else
        _parent->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup)
{
    detachAll(_children, cleanup);
}

void Node::removeAllRendererChildren(bool cleanup)
{
    detachAll(_rendererChildren, cleanup);
}

void Node::detachAll(RefVector<Node>& list, bool cleanup)
{
    // The copy keeps the children alive and the walk valid while hooks change the list; the parent
    // check skips a child that an earlier hook has already removed.
    const RefVector<Node> leaving = list;
    for (Node* child : leaving)
        if (child->_parent == this)
            detachChild(list, child, cleanup);
}

// Sorts late, so many additions cost one sort. The result is the live list by rising z, so a
// caller that may add or remove children while walking it needs a copy.
const RefVector<Node>& Node::children() const
{
    sortIfNeeded(_children, _childrenUnsorted);
    return _children;
}

int Node::childCount() const
{
    return static_cast<int>(_children.size());
}

const RefVector<Node>& Node::rendererChildren() const
{
    sortIfNeeded(_rendererChildren, _rendererChildrenUnsorted);
    return _rendererChildren;
}

void Node::sortIfNeeded(RefVector<Node>& list, bool& dirty) const
{
    if (!dirty)
        return;
    // Arrival numbers are unique, so the order is fully decided: children added as A, B, C with z
    // 0, 0, -1 come out as C, A, B.
    list.stableSort(
        [](const Node* a, const Node* b)
        {
            if (a->_zOrder != b->_zOrder)
                return a->_zOrder < b->_zOrder;
            return a->_arrival < b->_arrival;
        });
    dirty = false;
}

// Renderer children are not searched. With duplicate tags the first in the list's present order
// wins, and that order can change when the list is sorted.
Node* Node::childByTag(int tag) const
{
    for (Node* child : _children)
        if (child->_tag == tag)
            return child;
    return nullptr;
}

Node* Node::root() const
{
    const Node* node = this;
    while (node->_parent)
        node = node->_parent;
    return const_cast<Node*>(node);
}

// Scales, then rotates about the anchor, then moves the anchor to its place in the parent. For
// size 100 × 50, centre anchor, scale 2, no rotation and position (200, 100), the anchor is (50,
// 25) and the offset is (200 - 100, 100 - 50) = (100, 50). Corner-positioned, the anchor lands at
// (250, 125) instead and the offset is (150, 75).
AffineTransform Node::nodeToParentTransform() const
{
    const Size size = contentSize();
    const Vec2 anchor = anchorPoint();
    const Vec2 anchorInPoints{anchor.x * size.width, anchor.y * size.height};
    const Vec2 anchorAt = _cornerPositioned ? _position + anchorInPoints : _position;
    const AffineTransform rotation = AffineTransform::rotation(_rotation);
    AffineTransform transform{rotation.a * _scaleX,
                              rotation.b * _scaleX,
                              rotation.c * _scaleY,
                              rotation.d * _scaleY,
                              0.0f,
                              0.0f};
    transform.tx = anchorAt.x - (transform.a * anchorInPoints.x + transform.c * anchorInPoints.y);
    transform.ty = anchorAt.y - (transform.b * anchorInPoints.x + transform.d * anchorInPoints.y);
    return transform;
}

AffineTransform Node::nodeToWorldTransform() const
{
    AffineTransform transform = nodeToParentTransform();
    // Goes outwards from the node, so each ancestor's transform applies after those below it.
    for (const Node* ancestor = _parent; ancestor; ancestor = ancestor->_parent)
        transform = ancestor->nodeToParentTransform().concat(transform);
    return transform;
}

AffineTransform Node::worldToNodeTransform() const
{
    // Needs non-zero scales all the way up to the root, since a flattened transform has no
    // inverse.
    return nodeToWorldTransform().inverse();
}

Rect Node::boundingBox() const
{
    return nodeToParentTransform().apply(Rect(Vec2(), contentSize()));
}

Rect Node::worldBoundingBox() const
{
    return nodeToWorldTransform().apply(Rect(Vec2(), contentSize()));
}

Vec2 Node::worldToLocal(Vec2 world) const
{
    return worldToNodeTransform().apply(world);
}

Vec2 Node::localToWorld(Vec2 local) const
{
    return nodeToWorldTransform().apply(local);
}

Vec2 Node::touchToLocal(const Touch* touch) const
{
    return touch ? worldToLocal(touch->location()) : Vec2();
}

// Tests the point against the node's world box and against the box of each clipping ancestor, so a
// part scrolled out of a clipping parent is not hit. An empty size, or a zero scale anywhere up
// the tree, is never hit. Visibility is left to the caller, as Menu::itemAt does.
bool Node::hitTest(Vec2 world) const
{
    const Size size = contentSize();
    if (size.width <= 0.0f || size.height <= 0.0f)
        return false;
    for (const Node* node = this; node; node = node->_parent)
    {
        if (node->_scaleX == 0.0f || node->_scaleY == 0.0f)
            return false;
        if (node != this && node->clipsChildren() && !node->worldBoundingBox().containsPoint(world))
            return false;
    }
    return worldBoundingBox().containsPoint(world);
}

// Visits renderer children first, then ordinary ones. The second copy is taken only after the
// first walk, so a child added by a renderer child's hook is visited too. The parent check skips
// those that a hook has moved away meanwhile.
template <typename Visit> void Node::forEachChild(Visit visit)
{
    // Copies: a hook may add or remove children while the list is walked.
    const RefVector<Node> parts = _rendererChildren;
    for (Node* child : parts)
        if (child->_parent == this)
            visit(child);
    const RefVector<Node> kids = _children;
    for (Node* child : kids)
        if (child->_parent == this)
            visit(child);
}

void Node::onEnter()
{
    // Set before the walk, so a child added by a hook enters at once through attachChild; the
    // check below then keeps it from entering twice.
    _onStage = true;
    forEachChild(
        [](Node* child)
        {
            if (!child->_onStage)
                child->onEnter();
        });
}

void Node::onEnterTransitionFinished()
{
    forEachChild([](Node* child) { child->onEnterTransitionFinished(); });
}

void Node::onExitTransitionStarted()
{
    forEachChild([](Node* child) { child->onExitTransitionStarted(); });
}

void Node::onExit()
{
    forEachChild(
        [](Node* child)
        {
            // A child that a hook has already taken off stage must not exit twice.
            if (child->_onStage)
                child->onExit();
        });
    // Cleared last, the reverse of onEnter: children leave before their parent does.
    _onStage = false;
}

// Stops the actions and timers of the whole subtree. Event listeners are not touched here; they go
// in the destructor.
void Node::cleanup()
{
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node* child) { child->cleanup(); });
}

void Node::update([[maybe_unused]] float dt) {}

Action* Node::runAction(Action* action)
{
    if (!action)
        return nullptr;
    // The flag must be up whenever the manager may know this node, or the stop calls and the
    // destructor would skip it.
    _usedActions = true;
    Director::instance().actionManager().addAction(action, this);
    return action;
}

void Node::stopAction(Action* action)
{
    if (_usedActions && action)
        Director::instance().actionManager().removeAction(action, this);
}

void Node::stopAllActions()
{
    if (_usedActions)
        Director::instance().actionManager().removeAllActions(this);
}

int Node::runningActionCount() const
{
    return _usedActions ? Director::instance().actionManager().actionCount(this) : 0;
}

void Node::scheduleUpdate()
{
    _usedScheduler = true;
    Director::instance().scheduler().scheduleUpdate(this);
}

void Node::unscheduleUpdate()
{
    if (_usedScheduler)
        Director::instance().scheduler().unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> fn, const std::string& key, float interval,
                    unsigned int repeat, float delay)
{
    _usedScheduler = true;
    Director::instance().scheduler().scheduleForNode(this, std::move(fn), key, interval, repeat,
                                                     delay);
}

// A delay of 2 becomes interval 0, repeat 0, delay 2. Keys are shared with schedule, so
// unschedule(key) also cancels a call that is still waiting.
void Node::scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key)
{
    schedule(std::move(fn), key, 0.0f, 0, delay);
}

void Node::unschedule(const std::string& key)
{
    if (_usedScheduler)
        Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAll()
{
    if (_usedScheduler)
        Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const
{
    // A node that never scheduled anything answers without asking the scheduler.
    return _usedScheduler && Director::instance().scheduler().isScheduled(this, key);
}
} // namespace engine
