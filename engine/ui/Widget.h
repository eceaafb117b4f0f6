#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine
{
class Event;
class Touch;
class TouchListener;
} // namespace engine

namespace engine::ui
{
enum class WidgetState
{
    NORMAL,
    PRESSED,
    DISABLED,
};

enum class TouchEventType
{
    BEGAN,
    MOVED,
    ENDED,
    CANCELED,
};

// Base of the UI widgets: a node with press states, its own touch listener and
// renderer parts. The listener claims a touch only while the widget and every
// ancestor are visible and it is enabled and touch-enabled; once claimed, moves
// change the press state by geometry alone, so hiding a pressed widget keeps it
// pressed. Size: while the content size is ignored it follows naturalSize();
// otherwise it is the custom size and the renderers adapt to it before the next
// draw or hit test (or on fitNow()).
class Widget : public Node
{
public:
    using ClickCallback = std::function<void(Widget* sender)>;
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;

    static Widget* create();
    ~Widget() override;
    // Calls setUpRenderers and registers the touch listener.
    bool init() override;
    // "Widget", "Button", "Label", ...
    [[nodiscard]] virtual std::string description() const;

    void setContentSize(const Size& size) override;
    void setIgnoreContentSize(bool ignore);
    [[nodiscard]] bool isIgnoringContentSize() const
    {
        return _ignoreContentSize;
    }
    // The size last asked for with setContentSize, whether or not it is in use.
    [[nodiscard]] Size customSize() const
    {
        return _customSize;
    }
    // The part that shows the widget's picture or text; null when it has none.
    [[nodiscard]] virtual Node* mainRenderer() const;
    [[nodiscard]] virtual Size mainRendererSize() const;
    // The size the renderers want on their own, used while the size is ignored.
    [[nodiscard]] virtual Size naturalSize() const;
    // Adapts the renderers now when a size change is pending.
    void fitNow();

    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const
    {
        return _enabled;
    }
    void setTouchEnabled(bool enabled);
    [[nodiscard]] bool isTouchEnabled() const
    {
        return _touchEnabled;
    }
    void setSwallowTouches(bool swallow);
    [[nodiscard]] bool isSwallowingTouches() const
    {
        return _swallowTouches;
    }
    // Whether a claimed touch is also handed to the nearest scroll-view
    // ancestor, so that dragging over the widget scrolls the view.
    void setForwardsToScrollView(bool forwards)
    {
        _forwardsToScrollView = forwards;
    }
    [[nodiscard]] bool forwardsToScrollView() const
    {
        return _forwardsToScrollView;
    }
    [[nodiscard]] WidgetState state() const
    {
        return _state;
    }
    [[nodiscard]] bool isPressed() const
    {
        return _state == WidgetState::PRESSED;
    }

    // Runs after a press that ends on the widget.
    void onClick(ClickCallback callback);
    // Runs for each event of a claimed touch, before the click.
    void onTouchEvent(TouchCallback callback);

    // The listener's handlers; subclasses extend them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // The world point lies in the world box and inside every clipping ancestor.
    [[nodiscard]] virtual bool containsTouchPoint(Vec2 world) const;
    // Ends the current press without a click: NORMAL until the touch is over.
    // A scroll view calls it when a touch turns into a drag.
    void cancelPress();

    // A copy of the widget and of its widget children; other children are not
    // copied. The caller owns the autoreleased copy, as with create.
    [[nodiscard]] Widget* clone() const;

    // Adapts pending renderers before they are drawn.
    void draw(DrawContext& context) const override;

protected:
    Widget();

    // Builds the renderer children; init calls it once.
    virtual void setUpRenderers();
    // Runs after each change of the content size; overrides call the base.
    virtual void onSizeChanged();
    // Adapts the renderers to the content size.
    virtual void fitRenderers();
    virtual void onStateNormal();
    virtual void onStatePressed();
    virtual void onStateDisabled();
    // The empty object a clone starts from: the same class, made by create().
    [[nodiscard]] virtual Widget* newCloneInstance() const;
    // Copies what the subclass adds; the base properties are already copied.
    virtual void copyOwnProperties(const Widget* source);
    // A touch claimed by a widget inside this one (see setForwardsToScrollView).
    // Scroll views answer true and take part in the touch.
    virtual bool acceptsForwardedTouches() const;
    virtual void onForwardedTouch(TouchEventType type, Widget* sender, Touch* touch);

    void setState(WidgetState state);
    // Between a claimed touch's began and its end or cancel.
    [[nodiscard]] bool isTrackingTouch() const
    {
        return _tracking;
    }
    void setRenderersDirty()
    {
        _renderersDirty = true;
    }
    [[nodiscard]] bool renderersDirty() const
    {
        return _renderersDirty;
    }
    // Subclasses call this when their natural size changed.
    void refreshContentSize();
    // The widget that takes this widget's forwarded touches, or null.
    [[nodiscard]] Widget* forwardingTarget() const;
    void sendTouchEvent(TouchEventType type);
    void sendClick();

private:
    void applyContentSize(const Size& size);
    void fitWithAncestors() const;
    void forwardTouch(TouchEventType type, Touch* touch);
    void copyBaseProperties(const Widget* source);
    void cloneWidgetChildren(Widget* copy) const;

    TouchListener* _listener = nullptr;
    ClickCallback _clickCallback;
    TouchCallback _touchCallback;
    Size _customSize;
    WidgetState _state = WidgetState::NORMAL;
    bool _ignoreContentSize = false;
    bool _renderersDirty = false;
    bool _enabled = true;
    bool _touchEnabled = false;
    bool _swallowTouches = true;
    bool _forwardsToScrollView = true;
    bool _tracking = false;
    bool _pressCancelled = false;
};
} // namespace engine::ui
