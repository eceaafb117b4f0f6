#pragma once

#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/RefCounted.h"
#include "engine/base/RefVector.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
class Action;
class DrawContext;
class Touch;

// The scene-graph element. A node draws itself, then its renderer children,
// then its children, each list in z order with insertion order for ties.
// Actions, updates, timers and scene-graph listeners of a node run only while
// it is on stage (part of the running scene); paused time does not count.
class Node : public RefCounted
{
public:
    static constexpr unsigned int FOREVER = UINT_MAX;
    static constexpr int NO_TAG = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    void setPosition(float x, float y);
    void setPosition(Vec2 position);
    void setPositionX(float x);
    void setPositionY(float y);
    [[nodiscard]] Vec2 position() const
    {
        return _position;
    }
    [[nodiscard]] float positionX() const
    {
        return _position.x;
    }
    [[nodiscard]] float positionY() const
    {
        return _position.y;
    }

    // The anchor is a fraction of the content size; it sits at the position,
    // or the lower-left corner does when the node is corner positioned.
    virtual void setAnchorPoint(Vec2 anchor);
    [[nodiscard]] virtual Vec2 anchorPoint() const;
    void setCornerPositioned(bool cornerPositioned);
    [[nodiscard]] bool isCornerPositioned() const
    {
        return _cornerPositioned;
    }

    // Unscaled, in points.
    virtual void setContentSize(const Size& size);
    [[nodiscard]] virtual Size contentSize() const;

    void setScale(float scale);
    void setScaleX(float scaleX);
    void setScaleY(float scaleY);
    [[nodiscard]] float scale() const
    {
        return _scaleX;
    }
    [[nodiscard]] float scaleX() const
    {
        return _scaleX;
    }
    [[nodiscard]] float scaleY() const
    {
        return _scaleY;
    }
    // Clockwise degrees.
    void setRotation(float degrees);
    [[nodiscard]] float rotation() const
    {
        return _rotation;
    }

    // The node's own flag; a hidden node hides its subtree.
    virtual void setVisible(bool visible);
    [[nodiscard]] virtual bool isVisible() const;
    // Own flag and every ancestor's: what widgets and menus check for touches.
    [[nodiscard]] bool isVisibleInTree() const;

    // Displayed opacity and colour multiply in the parent's displayed value
    // (divided by 255) when the parent cascades.
    virtual void setOpacity(std::uint8_t opacity);
    [[nodiscard]] std::uint8_t opacity() const
    {
        return _opacity;
    }
    [[nodiscard]] std::uint8_t effectiveOpacity() const;
    virtual void setColor(const Rgb& color);
    [[nodiscard]] Rgb color() const
    {
        return _color;
    }
    [[nodiscard]] Rgb effectiveColor() const;
    void setOpacityCascades(bool cascades);
    [[nodiscard]] bool opacityCascades() const
    {
        return _opacityCascades;
    }
    void setColorCascades(bool cascades);
    [[nodiscard]] bool colorCascades() const
    {
        return _colorCascades;
    }

    void setTag(int tag)
    {
        _tag = tag;
    }
    [[nodiscard]] int tag() const
    {
        return _tag;
    }
    // Small ints go in through intptr_t.
    void setUserData(void* data)
    {
        _userData = data;
    }
    [[nodiscard]] void* userData() const
    {
        return _userData;
    }

    // Orders siblings only; may be negative and may change after adding.
    void setZOrder(int z);
    [[nodiscard]] int zOrder() const
    {
        return _zOrder;
    }

    // The parent retains the child. In the running scene the subtree enters at
    // once. A child that already has a parent is refused (asserted). A subclass
    // overriding the three-argument form keeps the others with
    // `using Node::addChild;`.
    void addChild(Node* child);
    void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    [[nodiscard]] Node* parent() const
    {
        return _parent;
    }
    // Sorted by z, then insertion order. Valid until the tree changes: copy it
    // into a RefVector to change the tree while iterating.
    [[nodiscard]] virtual const RefVector<Node>& children() const;
    [[nodiscard]] virtual int childCount() const;
    [[nodiscard]] Node* childByTag(int tag) const;
    // The root of the tree this node is in (itself when it has no parent).
    [[nodiscard]] Node* root() const;

    // Widget parts drawn before the ordinary children; not in children().
    [[nodiscard]] const RefVector<Node>& rendererChildren() const;

    [[nodiscard]] AffineTransform nodeToParentTransform() const;
    [[nodiscard]] AffineTransform nodeToWorldTransform() const;
    [[nodiscard]] AffineTransform worldToNodeTransform() const;
    // The box of (0, 0, content size) after position, anchor, scale and
    // rotation, in the parent's space or in world space.
    [[nodiscard]] Rect boundingBox() const;
    [[nodiscard]] Rect worldBoundingBox() const;
    [[nodiscard]] Vec2 worldToLocal(Vec2 world) const;
    [[nodiscard]] Vec2 localToWorld(Vec2 local) const;
    [[nodiscard]] Vec2 touchToLocal(const Touch* touch) const;
    // Whether the world point lies in the world box, and in the world box of
    // every clipping ancestor. An empty or zero-scaled node takes no hits.
    [[nodiscard]] bool hitTest(Vec2 world) const;

    // Overrides call the base first. isOnStage is true from onEnter to onExit.
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    // Stops the actions and unschedules the updates and timers of the subtree.
    virtual void cleanup();
    [[nodiscard]] bool isOnStage() const
    {
        return _onStage;
    }

    // Drawing is the renderer's: it walks the tree through this public API.
    virtual void draw([[maybe_unused]] DrawContext& context) const {}
    // What a node draws over its children (a scroll view's bars), inside its clip.
    virtual void drawAboveChildren([[maybe_unused]] DrawContext& context) const {}
    // Clipping nodes (scroll views, clipping layouts) clip drawing and hits of
    // their subtree to their world box.
    [[nodiscard]] virtual bool clipsChildren() const
    {
        return false;
    }
    // Nodes that stand for a native view over the game picture (the web view)
    // are drawn after everything else, above the fade colour and unclipped.
    [[nodiscard]] virtual bool coversGamePicture() const
    {
        return false;
    }

    // Per frame, from the scheduler once scheduleUpdate was called.
    virtual void update(float dt);

    // Answers the action. It first steps in the next frame's step c in which
    // the node is on stage.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    // The node's own actions only, not its children's.
    void stopAllActions();
    [[nodiscard]] int runningActionCount() const;

    void scheduleUpdate();
    void unscheduleUpdate();
    // Fires first after delay (or interval when delay is 0), then every
    // interval (0: every frame), at most once per frame, with the time since
    // the previous firing. repeat n gives n + 1 firings. A key in use is replaced.
    void schedule(std::function<void(float)> fn, const std::string& key, float interval,
                  unsigned int repeat = FOREVER, float delay = 0.0f);
    void scheduleOnce(std::function<void(float)> fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAll();
    [[nodiscard]] bool isScheduled(const std::string& key) const;

protected:
    Node();

    // Scenes, layers and menus: sized to the window, with the anchor at the
    // centre and ignored for position.
    void coverWindow();

    void addRendererChild(Node* child, int z, int tag);
    void removeRendererChild(Node* child, bool cleanup = true);
    void removeAllRendererChildren(bool cleanup = true);

    // Subclasses that keep their own size or anchor (widgets) read these.
    [[nodiscard]] Size storedContentSize() const
    {
        return _contentSize;
    }
    [[nodiscard]] Vec2 storedAnchorPoint() const
    {
        return _anchorPoint;
    }

private:
    friend class EventDispatcher;

    void attachChild(RefVector<Node>& list, Node* child, int z, int tag);
    void detachChild(RefVector<Node>& list, Node* child, bool cleanup);
    void detachAll(RefVector<Node>& list, bool cleanup);
    void enterSubtree(Node* child);
    template <typename Visit> void forEachChild(Visit visit);
    void sortIfNeeded(RefVector<Node>& list, bool& dirty) const;
    void markParentUnsorted();
    [[nodiscard]] bool isInEnteringTransition() const;

    Vec2 _position;
    Vec2 _anchorPoint;
    Size _contentSize;
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    float _rotation = 0.0f;
    bool _cornerPositioned = false;
    bool _visible = true;
    bool _onStage = false;
    bool _opacityCascades = false;
    bool _colorCascades = false;
    std::uint8_t _opacity = 255;
    Rgb _color = WHITE;
    int _tag = NO_TAG;
    void* _userData = nullptr;
    int _zOrder = 0;
    std::uint64_t _arrival = 0;

    Node* _parent = nullptr;
    mutable RefVector<Node> _children;
    mutable RefVector<Node> _rendererChildren;
    mutable bool _childrenUnsorted = false;
    mutable bool _rendererChildrenUnsorted = false;
    bool _isRendererChild = false;

    // Set once the node has used the scheduler, the actions or the dispatcher,
    // so that most destructions skip the searches.
    bool _usedScheduler = false;
    bool _usedActions = false;
    bool _usedListeners = false;
};
} // namespace engine
