/*
 * Gives a node a size mode, a visual state, touch and click handling, and cloning, with virtual
 * hooks for subclasses to fill. By default a size change only marks the renderers dirty; fitNow
 * does the fitting later, on draw or before a hit test. A touch that onTouchBegan claims sets
 * _tracking, and move, end and cancel act only while it is set, forwarding the touch to an
 * accepting ancestor before the handlers run. init must run after construction, since it calls the
 * virtual setUpRenderers.
 */
#include "engine/ui/Widget.h"

#include "engine/base/Create.h"
#include "engine/base/RefVector.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

namespace engine::ui
{
Widget* Widget::create()
{
    auto* widget = new Widget();
    return autoreleasedOrNull(widget, widget->init());
}

Widget::Widget()
{
    Node::setAnchorPoint({0.5f, 0.5f});
}

Widget::~Widget()
{
    if (!_listener)
        return;
    Director::instance().eventDispatcher().removeListener(_listener);
    _listener->release();
}

bool Widget::init()
{
    if (!Node::init())
        return false;
    setUpRenderers();
    _listener = TouchListener::create();
    if (!_listener)
        return false;
    _listener->retain();
    _listener->setSwallowTouches(_swallowTouches);
    // The lambdas call virtual methods, so an override such as Slider::onTouchBegan gets the touch
    // first.
    _listener->onTouchBegan = [this](Touch* touch, Event* event)
    { return onTouchBegan(touch, event); };
    _listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    _listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    _listener->onTouchCancelled = [this](Touch* touch, Event* event)
    { onTouchCancelled(touch, event); };
    Director::instance().eventDispatcher().addNodeListener(_listener, this);
    return true;
}

std::string Widget::description() const
{
    return "Widget";
}

void Widget::setUpRenderers() {}

void Widget::setContentSize(const Size& size)
{
    // Remembered even while the size is ignored. With a natural size of 80 x 20, setting 200 x 50
    // changes nothing yet; setIgnoreContentSize(false) then applies it.
    _customSize = size;
    applyContentSize(_ignoreContentSize ? naturalSize() : size);
}

void Widget::setIgnoreContentSize(bool ignore)
{
    _ignoreContentSize = ignore;
    applyContentSize(ignore ? naturalSize() : _customSize);
    // The renderers fit differently in the other mode, even at the same size.
    setRenderersDirty();
}

void Widget::refreshContentSize()
{
    if (_ignoreContentSize)
        applyContentSize(naturalSize());
    else
        setRenderersDirty();
}

void Widget::applyContentSize(const Size& size)
{
    // An unchanged size marks nothing dirty; callers that need a new fit at the same size ask for
    // it themselves.
    if (size == Node::contentSize())
        return;
    Node::setContentSize(size);
    onSizeChanged();
}

Node* Widget::mainRenderer() const
{
    return nullptr;
}

Size Widget::mainRendererSize() const
{
    const Node* renderer = mainRenderer();
    return renderer ? renderer->contentSize() : Size();
}

Size Widget::naturalSize() const
{
    return mainRendererSize();
}

void Widget::onSizeChanged()
{
    setRenderersDirty();
}

void Widget::fitRenderers() {}

void Widget::fitNow()
{
    if (!_renderersDirty)
        return;
    // Cleared before the fit, so that a request made during it survives for the next call.
    _renderersDirty = false;
    fitRenderers();
}

void Widget::draw([[maybe_unused]] DrawContext& context) const
{
    // Drawing is the last moment a size change can still be applied before
    // the parts show; the renderer children are walked after this call.
    const_cast<Widget*>(this)->fitNow();
}

void Widget::setEnabled(bool enabled)
{
    _enabled = enabled;
    // Disabling in the middle of a press leaves _tracking set: the end is still reported, but
    // without a click, since the state is no longer PRESSED.
    setState(enabled ? WidgetState::NORMAL : WidgetState::DISABLED);
}

void Widget::setTouchEnabled(bool enabled)
{
    _touchEnabled = enabled;
}

void Widget::setSwallowTouches(bool swallow)
{
    _swallowTouches = swallow;
    if (_listener)
        _listener->setSwallowTouches(swallow);
}

void Widget::setState(WidgetState state)
{
    if (_state == state)
        return;
    // Stored before the hook runs, because hooks such as Slider::showBall read it back.
    _state = state;
    switch (state)
    {
    case WidgetState::NORMAL:
        onStateNormal();
        break;
    case WidgetState::PRESSED:
        onStatePressed();
        break;
    case WidgetState::DISABLED:
        onStateDisabled();
        break;
    }
}

void Widget::onStateNormal() {}

void Widget::onStatePressed() {}

void Widget::onStateDisabled() {}

void Widget::onClick(ClickCallback callback)
{
    _clickCallback = std::move(callback);
}

void Widget::onTouchEvent(TouchCallback callback)
{
    _touchCallback = std::move(callback);
}

void Widget::sendTouchEvent(TouchEventType type)
{
    if (!_touchCallback)
        return;
    // The handler may drop the last other reference to this widget.
    RefPtr<Widget> keep(this);
    TouchCallback callback = _touchCallback;
    callback(this, type);
}

void Widget::sendClick()
{
    if (!_clickCallback)
        return;
    RefPtr<Widget> keep(this);
    ClickCallback callback = _clickCallback;
    callback(this);
}

void Widget::fitWithAncestors() const
{
    // A pending resize or arrangement of a layout above moves this widget.
    for (Node* node = parent(); node; node = node->parent())
        if (auto* widget = dynamic_cast<Widget*>(node))
            widget->fitNow();
    const_cast<Widget*>(this)->fitNow();
}

bool Widget::containsTouchPoint(Vec2 world) const
{
    fitWithAncestors();
    if (!hitTest(world))
        return false;
    // A child scrolled out of a clipping ancestor's box can still pass its own hit test, so each
    // clipping ancestor must contain the point too.
    for (const Node* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (ancestor->clipsChildren() && !ancestor->worldBoundingBox().containsPoint(world))
            return false;
    return true;
}

bool Widget::onTouchBegan(Touch* touch, [[maybe_unused]] Event* event)
{
    if (!_enabled || !_touchEnabled || !isVisibleInTree())
        return false;
    if (!containsTouchPoint(touch->location()))
        return false;
    _tracking = true;
    _pressCancelled = false;
    setState(WidgetState::PRESSED);
    forwardTouch(TouchEventType::BEGAN, touch);
    sendTouchEvent(TouchEventType::BEGAN);
    return true;
}

void Widget::onTouchMoved(Touch* touch, [[maybe_unused]] Event* event)
{
    if (!_tracking)
        return;
    // Forwarded first, so that a target calling cancelPress on this widget is heeded before the
    // state is set below.
    forwardTouch(TouchEventType::MOVED, touch);
    // Sliding off the widget gives NORMAL and sliding back gives PRESSED again, unless the press
    // was cancelled.
    if (_enabled && !_pressCancelled)
        setState(containsTouchPoint(touch->location()) ? WidgetState::PRESSED
                                                       : WidgetState::NORMAL);
    sendTouchEvent(TouchEventType::MOVED);
}

void Widget::onTouchEnded(Touch* touch, [[maybe_unused]] Event* event)
{
    if (!_tracking)
        return;
    _tracking = false;
    forwardTouch(TouchEventType::ENDED, touch);
    // The state settles before the handlers run, so that a click handler may
    // disable the widget for good.
    const bool clicked = _state == WidgetState::PRESSED;
    // The click had to be decided before this resets the state. The end point is not tested: the
    // state left by the last move counts. A disabled widget stays DISABLED.
    if (_enabled)
        setState(WidgetState::NORMAL);
    sendTouchEvent(TouchEventType::ENDED);
    if (clicked)
        sendClick();
}

void Widget::onTouchCancelled(Touch* touch, [[maybe_unused]] Event* event)
{
    if (!_tracking)
        return;
    _tracking = false;
    forwardTouch(TouchEventType::CANCELED, touch);
    if (_enabled)
        setState(WidgetState::NORMAL);
    sendTouchEvent(TouchEventType::CANCELED);
}

void Widget::cancelPress()
{
    if (!_tracking)
        return;
    // Tracking goes on: later MOVED and ENDED events are still sent, but moves no longer bring
    // PRESSED back, so no click follows. onTouchBegan clears the flag for the next press.
    _pressCancelled = true;
    if (_enabled)
        setState(WidgetState::NORMAL);
}

bool Widget::acceptsForwardedTouches() const
{
    return false;
}

void Widget::onForwardedTouch([[maybe_unused]] TouchEventType type, [[maybe_unused]] Widget* sender,
                              [[maybe_unused]] Touch* touch)
{
}

Widget* Widget::forwardingTarget() const
{
    // The nearest accepting ancestor wins, so with one accepting widget inside another the inner
    // one gets the touch.
    for (Node* ancestor = parent(); ancestor; ancestor = ancestor->parent())
        if (auto* widget = dynamic_cast<Widget*>(ancestor);
            widget && widget->acceptsForwardedTouches())
            return widget;
    return nullptr;
}

void Widget::forwardTouch(TouchEventType type, Touch* touch)
{
    if (!_forwardsToScrollView)
        return;
    Widget* target = forwardingTarget();
    if (!target)
        return;
    RefPtr<Widget> keep(target);
    target->onForwardedTouch(type, this, touch);
}

Widget* Widget::newCloneInstance() const
{
    return Widget::create();
}

void Widget::copyOwnProperties([[maybe_unused]] const Widget* source) {}

Widget* Widget::clone() const
{
    Widget* copy = newCloneInstance();
    if (!copy)
        return nullptr;
    // The base properties come first because the own ones build on them: Text::setTextAreaSize,
    // for example, depends on the size mode.
    copy->copyBaseProperties(this);
    copy->copyOwnProperties(this);
    cloneWidgetChildren(copy);
    return copy;
}

// The click and touch callbacks are not among the copied properties, so whoever clones a widget
// has to set them on the copy.
void Widget::copyBaseProperties(const Widget* source)
{
    setVisible(source->isVisible());
    setPosition(source->position());
    setAnchorPoint(source->anchorPoint());
    setCornerPositioned(source->isCornerPositioned());
    // Assigned directly, so the next line applies the size once, in the right mode;
    // setIgnoreContentSize would first apply the clone's own custom size.
    _ignoreContentSize = source->_ignoreContentSize;
    setContentSize(source->_customSize);
    setScaleX(source->scaleX());
    setScaleY(source->scaleY());
    setRotation(source->rotation());
    setColor(source->color());
    setOpacity(source->opacity());
    setTag(source->tag());
    setZOrder(source->zOrder());
    // Sets NORMAL or DISABLED, so a clone of a pressed widget is not pressed.
    setEnabled(source->_enabled);
    setTouchEnabled(source->_touchEnabled);
    setSwallowTouches(source->_swallowTouches);
    _forwardsToScrollView = source->_forwardsToScrollView;
}

void Widget::cloneWidgetChildren(Widget* copy) const
{
    const RefVector<Node> kids = children();
    for (Node* child : kids)
    {
        const auto* widget = dynamic_cast<const Widget*>(child);
        // Plain nodes are skipped; a clone makes its own renderer nodes in init.
        if (!widget)
            continue;
        if (Widget* childCopy = widget->clone())
            copy->addChild(childCopy, childCopy->zOrder(), childCopy->tag());
    }
}
} // namespace engine::ui
