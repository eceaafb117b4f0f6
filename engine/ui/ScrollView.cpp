/*
 * Scrolls an inner container under a clipped view, by touch or by a ScrollMotion stepped in
 * update. Touches arrive directly or forwarded by a widget inside, and both ways meet in
 * beginTouch, dragTo and endTouch, which may start a bounce or a glide. Moves made by a drag or a
 * motion go through moveInner, which emits events; sets and jumps go through placeInner, which is
 * silent. Handlers run in the middle of these steps and may change the motion, so the code looks
 * at its state again after a move.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/ui/Layout.h"

namespace engine::ui
{
namespace
{
// One axis of a drag: the part of the move that goes beyond a limit counts at
// `overscroll` speed; moving back towards the range is at full speed.
float dragAxis(float position, float delta, float low, float high, float overscroll)
{
    // With position -10, low -20, delta -30 and overscroll 0.5, 10 points are free and the other
    // 20 count half, giving -30.
    if (delta < 0.0f)
    {
        const float free = std::max(0.0f, position - low);
        if (-delta <= free)
            return position + delta;
        // A position already past the limit has no free part, so the slowed move starts from the
        // position itself.
        return std::min(position, low) - (-delta - free) * overscroll;
    }
    const float free = std::max(0.0f, high - position);
    if (delta <= free)
        return position + delta;
    return std::max(position, high) + (delta - free) * overscroll;
}
} // namespace

ScrollView* ScrollView::create()
{
    auto* view = new ScrollView();
    return autoreleasedOrNull(view, view->init());
}

ScrollView::ScrollView()
{
    Node::setAnchorPoint({0.0f, 0.0f});
    setTouchEnabled(true);
}

ScrollView::~ScrollView() = default;

bool ScrollView::init()
{
    if (!Widget::init())
        return false;
    _inner = Layout::create();
    if (!_inner)
        return false;
    // Called on Node because this class's own addChild would put the container into itself.
    Node::addChild(_inner, 0, NO_TAG);
    // Both the motion and the release speed are worked out in update.
    scheduleUpdate();
    return true;
}

std::string ScrollView::description() const
{
    return "ScrollView";
}

void ScrollView::setDirection(ScrollDirection direction)
{
    _direction = direction;
}

void ScrollView::setContentSize(const Size& size)
{
    Widget::setContentSize(size);
    // Until init has made the container there is nothing to resize.
    if (!_inner)
        return;
    // Uses the size asked for, not the grown one, so the container can shrink again: asked height
    // 100 becomes 300 in a view of 300, and 100 once the view is 50 high.
    setInnerSize(_askedInnerSize);
    placeInner({_inner->positionX(), contentSize().height - innerSize().height});
}

void ScrollView::setInnerSize(const Size& size)
{
    _askedInnerSize = size;
    const Size view = contentSize();
    const Size grown{std::max(size.width, view.width), std::max(size.height, view.height)};
    const Size old = _inner->contentSize();
    _inner->setContentSize(grown);
    // Growth goes downwards: from height 400 at y -100 to height 600 gives y -300, and the top
    // edge stays at 300.
    placeInner({_inner->positionX(), _inner->positionY() + old.height - grown.height});
}

Size ScrollView::innerSize() const
{
    return _inner->contentSize();
}

void ScrollView::setInnerPosition(Vec2 position)
{
    placeInner(position);
}

Vec2 ScrollView::innerPosition() const
{
    return _inner->position();
}

// Stops first, or a running motion would move the container away again at the next update.
void ScrollView::jumpToTop()
{
    stopScrolling();
    placeInner({_inner->positionX(), limits()._min.y});
}

void ScrollView::jumpToHorizontalPercent(float percent)
{
    stopScrolling();
    const float width = innerSize().width - contentSize().width;
    // An inner width of 500 in a view of 300 at 50 percent gives x -100. The percentage is not
    // clamped.
    placeInner({-width * percent / 100.0f, _inner->positionY()});
}

void ScrollView::scrollToTop(float seconds)
{
    if (seconds <= 0.0f)
    {
        jumpToTop();
        return;
    }
    // Replaces a running motion; x keeps its present value.
    _motion.startEased(ScrollMotion::Kind::TIMED, innerPosition(),
                       {_inner->positionX(), limits()._min.y}, seconds);
}

void ScrollView::stopScrolling()
{
    _motion.stop();
}

void ScrollView::onScrollEvent(ScrollCallback callback)
{
    _scrollCallback = std::move(callback);
}

void ScrollView::addChild(Node* child, int z, int tag)
{
    _inner->addChild(child, z, tag);
}

void ScrollView::removeChild(Node* child, bool cleanup)
{
    _inner->removeChild(child, cleanup);
}

void ScrollView::removeAllChildren(bool cleanup)
{
    _inner->removeAllChildren(cleanup);
}

const RefVector<Node>& ScrollView::children() const
{
    return _inner->children();
}

int ScrollView::childCount() const
{
    return _inner->childCount();
}

// Inner height 600 in a view of 400 may sit from y -200 (top shown) to 0 (bottom shown). Content
// no larger than the view gets the range 0 to 0.
ScrollView::Limits ScrollView::limits() const
{
    const Size view = contentSize();
    const Size inner = innerSize();
    return {{std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)},
            {0.0f, 0.0f}};
}

Vec2 ScrollView::alongDirection(Vec2 v) const
{
    if (_direction == ScrollDirection::VERTICAL)
        return {0.0f, v.y};
    if (_direction == ScrollDirection::HORIZONTAL)
        return {v.x, 0.0f};
    return v;
}

// An axis the direction excludes passes through unchanged, so an odd position set there never
// counts as out of range.
Vec2 ScrollView::clampToLimits(Vec2 position) const
{
    const Limits range = limits();
    Vec2 clamped = position;
    if (_direction != ScrollDirection::VERTICAL)
        clamped.x = std::clamp(position.x, range._min.x, range._max.x);
    if (_direction != ScrollDirection::HORIZONTAL)
        clamped.y = std::clamp(position.y, range._min.y, range._max.y);
    return clamped;
}

bool ScrollView::isOutOfRange() const
{
    return clampToLimits(innerPosition()) != innerPosition();
}

Vec2 ScrollView::dragged(Vec2 position, Vec2 delta) const
{
    if (!_bounce)
        return clampToLimits(position + delta);
    const Limits range = limits();
    // A zero delta leaves its axis where it is, so the locked axis stays put.
    return {dragAxis(position.x, delta.x, range._min.x, range._max.x, OVERSCROLL_SPEED),
            dragAxis(position.y, delta.y, range._min.y, range._max.y, OVERSCROLL_SPEED)};
}

// Records the edges without events, so that the next move does not report an edge the container
// already rested on.
void ScrollView::placeInner(Vec2 position)
{
    _inner->setPosition(position);
    _edges = edgesReached();
}

// A move that changes nothing emits nothing, as when a drag pushes against a limit with bounce
// off.
void ScrollView::moveInner(Vec2 position)
{
    if (position == innerPosition())
        return;
    _inner->setPosition(position);
    emit(ScrollEvent::SCROLLING);
    emitReachedEdges();
}

// The top is at the lowest y but the left at the highest x. When the content just fits, both edges
// of an axis are reached at once.
ScrollView::Edges ScrollView::edgesReached() const
{
    const Limits range = limits();
    const Vec2 at = innerPosition();
    const bool vertical = _direction != ScrollDirection::HORIZONTAL;
    const bool horizontal = _direction != ScrollDirection::VERTICAL;
    return {vertical && at.y <= range._min.y, vertical && at.y >= range._max.y,
            horizontal && at.x >= range._max.x, horizontal && at.x <= range._min.x};
}

void ScrollView::emitReachedEdges()
{
    const Edges before = _edges;
    // Stored before the events go out, so a handler that moves the view compares with the new
    // edges.
    _edges = edgesReached();
    if (_edges._top && !before._top)
        emit(ScrollEvent::TO_TOP);
    if (_edges._bottom && !before._bottom)
        emit(ScrollEvent::TO_BOTTOM);
    if (_edges._left && !before._left)
        emit(ScrollEvent::TO_LEFT);
    if (_edges._right && !before._right)
        emit(ScrollEvent::TO_RIGHT);
}

void ScrollView::emit(ScrollEvent event)
{
    if (!_scrollCallback)
        return;
    // The reference keeps the view alive through the call, and the copy lets the handler replace
    // the callback while it runs.
    RefPtr<ScrollView> keep(this);
    ScrollCallback callback = _scrollCallback;
    callback(this, event);
}

bool ScrollView::canTakeTouches() const
{
    return isEnabled() && isTouchEnabled() && isVisibleInTree();
}

bool ScrollView::onTouchBegan(Touch* touch, [[maybe_unused]] Event* event)
{
    // A touch already forwarded by a widget inside is followed through it.
    if (_touchActive || !canTakeTouches() || !containsTouchPoint(touch->location()))
        return false;
    beginTouch(touch, nullptr);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, [[maybe_unused]] Event* event)
{
    // A gesture with a sender is followed in onForwardedTouch; handling it here too would move the
    // container twice.
    if (_touchActive && !_sender && touch->id() == _touchId)
        dragTo(touch);
}

void ScrollView::onTouchEnded(Touch* touch, [[maybe_unused]] Event* event)
{
    if (_touchActive && !_sender && touch->id() == _touchId)
        endTouch();
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event)
{
    // A cancelled touch ends like a release and may bounce or glide.
    onTouchEnded(touch, event);
}

bool ScrollView::acceptsForwardedTouches() const
{
    return true;
}

void ScrollView::onForwardedTouch(TouchEventType type, Widget* sender, Touch* touch)
{
    if (type == TouchEventType::BEGAN)
    {
        if (!_touchActive && canTakeTouches())
            beginTouch(touch, sender);
        return;
    }
    // Only the widget and touch that began the gesture may go on with it; any type other than
    // MOVED ends it.
    if (!_touchActive || _sender.get() != sender || touch->id() != _touchId)
        return;
    if (type == TouchEventType::MOVED)
        dragTo(touch);
    else
        endTouch();
}

// Touching the view halts a glide or bounce in place, without AUTOSCROLL_ENDED. The speeds are
// cleared so that nothing from an earlier gesture feeds the next glide.
void ScrollView::beginTouch(Touch* touch, Widget* sender)
{
    stopScrolling();
    _touchActive = true;
    _touchId = touch->id();
    _sender = sender;
    _dragging = false;
    _frameMove = {};
    _lastVelocity = {};
}

void ScrollView::dragTo(Touch* touch)
{
    if (!_dragging)
    {
        // Distance counts in any direction, even across the scroll axis. Points moved before the
        // threshold are not made up: steps of 5 and then 4 along one line scroll by 4.
        if (touch->location().distance(touch->startLocation()) < DRAG_THRESHOLD_POINTS)
            return;
        _dragging = true;
        if (_sender)
            _sender->cancelPress();
    }
    // Both points are converted, so the difference is in the view's own units even when it is
    // scaled.
    const Vec2 delta =
        alongDirection(worldToLocal(touch->location()) - worldToLocal(touch->previousLocation()));
    // Sums the finger's move, not the container's, so slowing past a limit does not lower the
    // release speed.
    _frameMove += delta;
    moveInner(dragged(innerPosition(), delta));
}

void ScrollView::endTouch()
{
    // The gesture is closed before the bounce below can run a handler.
    _touchActive = false;
    _sender = nullptr;
    const bool dragging = std::exchange(_dragging, false);
    Vec2 velocity = _lastVelocity;
    // Movement since the last update is the freshest speed; the last frame's length stands in for
    // the unfinished one, so 10 points at 1/60 s give 600 points/s. Otherwise the last full frame
    // counts, and a finger that rested through it starts no glide.
    if (_frameMove != Vec2() && _lastDt > 0.0f)
        velocity = _frameMove * (1.0f / _lastDt);
    _frameMove = {};
    startBounceIfOutOfRange();
    // A bounce takes precedence over a glide.
    if (!_motion.isRunning() && dragging && velocity != Vec2())
        _motion.startGlide(velocity, INERTIA_SECONDS);
}

void ScrollView::startBounceIfOutOfRange()
{
    if (!_bounce || !isOutOfRange())
        return;
    const Vec2 from = innerPosition();
    const Vec2 target = clampToLimits(from);
    // Started before the events, so a handler can stop or replace it. The tests below use the
    // saved positions, whatever a handler moves.
    _motion.startEased(ScrollMotion::Kind::BOUNCE, from, target, BOUNCE_SECONDS);
    if (from.y < target.y)
        emit(ScrollEvent::BOUNCE_TOP);
    if (from.y > target.y)
        emit(ScrollEvent::BOUNCE_BOTTOM);
    if (from.x > target.x)
        emit(ScrollEvent::BOUNCE_LEFT);
    if (from.x < target.x)
        emit(ScrollEvent::BOUNCE_RIGHT);
}

void ScrollView::update(float dt)
{
    if (_touchActive)
    {
        // The speed a release glides on with: what the finger did this frame.
        if (dt > 0.0f)
        {
            _lastVelocity = _frameMove * (1.0f / dt);
            _lastDt = dt;
        }
        // Cleared each frame so the speed covers one frame only.
        _frameMove = {};
        return;
    }
    if (_motion.kind() == ScrollMotion::Kind::GLIDE)
        stepGlide(dt);
    else if (_motion.isRunning())
        stepEased(dt);
}

void ScrollView::stepGlide(float dt)
{
    const Vec2 target = dragged(innerPosition(), _motion.glideStep(dt));
    // Compared before the move, since afterwards the two would match. With bounce off, a glide
    // held at a limit ends here early.
    const bool stuck = target == innerPosition();
    moveInner(target);
    // A scroll handler may have stopped or replaced the glide.
    if (_motion.kind() != ScrollMotion::Kind::GLIDE || (!stuck && !_motion.isDone()))
        return;
    _motion.stop();
    // A bounce takes over from the glide, and AUTOSCROLL_ENDED then waits for the end of the
    // bounce.
    startBounceIfOutOfRange();
    if (!_motion.isRunning())
        finishMotion();
}

void ScrollView::stepEased(float dt)
{
    const ScrollMotion::Kind running = _motion.kind();
    moveInner(_motion.easedStep(dt));
    // A handler may have stopped the motion or started another. A new one of the same kind has no
    // time elapsed yet, so isDone keeps it from being ended here.
    if (_motion.kind() == running && _motion.isDone())
        finishMotion();
}

void ScrollView::finishMotion()
{
    // Stops before the event, so a new motion started by the handler survives.
    _motion.stop();
    emit(ScrollEvent::AUTOSCROLL_ENDED);
}

void ScrollView::drawAboveChildren(DrawContext& context) const
{
    Widget::drawAboveChildren(context);
    _scrollBar.draw(context, contentSize(), innerSize(), innerPosition(),
                    _direction != ScrollDirection::HORIZONTAL,
                    _direction != ScrollDirection::VERTICAL);
}

Widget* ScrollView::newCloneInstance() const
{
    return ScrollView::create();
}

void ScrollView::copyOwnProperties(const Widget* source)
{
    const auto* view = dynamic_cast<const ScrollView*>(source);
    if (!view)
        return;
    _direction = view->_direction;
    _bounce = view->_bounce;
    _scrollBar = view->_scrollBar;
    // The size goes first because setting it shifts the container; the position then overrides
    // that. The scroll callback is not copied here.
    setInnerSize(view->_askedInnerSize);
    placeInner(view->innerPosition());
}
} // namespace engine::ui
