#pragma once

#include <functional>

#include "engine/base/RefPtr.h"
#include "engine/ui/ScrollBar.h"
#include "engine/ui/ScrollMotion.h"
#include "engine/ui/Widget.h"

namespace engine::ui
{
class Layout;

enum class ScrollDirection
{
    VERTICAL,
    HORIZONTAL,
    BOTH,
};

enum class ScrollEvent
{
    TO_TOP = 0,
    TO_BOTTOM = 1,
    TO_LEFT = 2,
    TO_RIGHT = 3,
    SCROLLING = 4,
    BOUNCE_TOP = 5,
    BOUNCE_BOTTOM = 6,
    BOUNCE_LEFT = 7,
    BOUNCE_RIGHT = 8,
    AUTOSCROLL_ENDED = 9,
};

// A clipped view (its content size) onto an inner container at least as large.
// addChild, removeChild and children() act on the inner container. The inner
// position is the container's lower-left corner in the view: the top of the
// content shows at y = view h - inner h, the bottom at y = 0.
//
// A touch that begins in the view, or that a widget inside claims and forwards,
// scrolls it once it has moved 8 points from where it began; that cancels the
// widget's press. With bounce on, a drag past a limit moves at half speed and
// a release out of range returns over 0.3 s (ease-out); without bounce the
// position is held in range. A release in range glides on with the last
// frame's speed, decaying linearly to rest over 0.5 s (and bouncing back if
// the glide ran past a limit). Motion runs on frame time, in the view's update.
//
// Events: SCROLLING after every move made by a drag, a glide, a bounce or a
// timed scroll (never for sets and jumps); TO_* when such a move reaches a
// limit; BOUNCE_* when a return from past that limit starts; AUTOSCROLL_ENDED
// when a glide, bounce or timed scroll comes to its end.
class ScrollView : public Widget
{
public:
    using ScrollCallback = std::function<void(ScrollView* sender, ScrollEvent event)>;

    static constexpr float DRAG_THRESHOLD_POINTS = 8.0f;
    static constexpr float OVERSCROLL_SPEED = 0.5f;
    static constexpr float BOUNCE_SECONDS = 0.3f;
    static constexpr float INERTIA_SECONDS = 0.5f;

    static ScrollView* create();
    ~ScrollView() override;
    [[nodiscard]] std::string description() const override;

    void setDirection(ScrollDirection direction);
    [[nodiscard]] ScrollDirection direction() const
    {
        return _direction;
    }
    // The view's size; the inner container grows to cover it and shows its top.
    void setContentSize(const Size& size) override;

    [[nodiscard]] Layout* innerContainer() const
    {
        return _inner;
    }
    // At least the view size on each axis; the top edge stays where it was.
    void setInnerSize(const Size& size);
    [[nodiscard]] Size innerSize() const;
    // Exact, unclamped; a later drag or bounce brings it back into range.
    void setInnerPosition(Vec2 position);
    [[nodiscard]] Vec2 innerPosition() const;

    void jumpToTop();
    // x = -(inner w - view w) * percent / 100.
    void jumpToHorizontalPercent(float percent);
    // Eases to the top over the time; 0 jumps.
    void scrollToTop(float seconds);
    // Ends a glide, bounce or timed scroll where it is.
    void stopScrolling();
    [[nodiscard]] bool isAutoScrolling() const
    {
        return _motion.isRunning();
    }

    void setBounce(bool bounce)
    {
        _bounce = bounce;
    }
    [[nodiscard]] bool isBounceEnabled() const
    {
        return _bounce;
    }

    // Drawing only.
    [[nodiscard]] ScrollBar& scrollBar()
    {
        return _scrollBar;
    }
    [[nodiscard]] const ScrollBar& scrollBar() const
    {
        return _scrollBar;
    }

    void onScrollEvent(ScrollCallback callback);

    using Node::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    [[nodiscard]] const RefVector<Node>& children() const override;
    [[nodiscard]] int childCount() const override;
    [[nodiscard]] bool clipsChildren() const override
    {
        return true;
    }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    void update(float dt) override;
    void drawAboveChildren(DrawContext& context) const override;

protected:
    ScrollView();
    bool init() override;

    bool acceptsForwardedTouches() const override;
    void onForwardedTouch(TouchEventType type, Widget* sender, Touch* touch) override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    struct Limits
    {
        Vec2 _min;
        Vec2 _max;
    };
    struct Edges
    {
        bool _top = false;
        bool _bottom = false;
        bool _left = false;
        bool _right = false;
    };

    [[nodiscard]] bool canTakeTouches() const;
    void beginTouch(Touch* touch, Widget* sender);
    void dragTo(Touch* touch);
    void endTouch();
    [[nodiscard]] Limits limits() const;
    [[nodiscard]] Vec2 alongDirection(Vec2 v) const;
    [[nodiscard]] Vec2 clampToLimits(Vec2 position) const;
    [[nodiscard]] bool isOutOfRange() const;
    [[nodiscard]] Vec2 dragged(Vec2 position, Vec2 delta) const;
    void placeInner(Vec2 position);
    void moveInner(Vec2 position);
    void emit(ScrollEvent event);
    void emitReachedEdges();
    [[nodiscard]] Edges edgesReached() const;
    void startBounceIfOutOfRange();
    void stepGlide(float dt);
    void stepEased(float dt);
    void finishMotion();

    Layout* _inner = nullptr;
    ScrollDirection _direction = ScrollDirection::VERTICAL;
    Size _askedInnerSize;
    bool _bounce = false;
    ScrollBar _scrollBar;
    ScrollCallback _scrollCallback;
    Edges _edges;

    bool _touchActive = false;
    int _touchId = 0;
    RefPtr<Widget> _sender;
    bool _dragging = false;
    Vec2 _frameMove;
    Vec2 _lastVelocity;
    float _lastDt = 0.0f;

    ScrollMotion _motion;
};
} // namespace engine::ui
