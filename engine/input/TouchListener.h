#pragma once

#include <functional>

#include "engine/input/EventListener.h"

namespace engine
{
class Event;
class Touch;

// A one-touch-at-a-time listener. A began handler answering true claims the
// touch, and the claim gets its moved, ended and cancelled events.
class TouchListener final : public EventListener
{
public:
    static TouchListener* create();
    // A listener whose handlers call the target's onTouchBegan, onTouchMoved,
    // onTouchEnded and onTouchCancelled (a layer, a menu, a widget). It does
    // not retain the target: register it on that target's node.
    template <typename Target> static TouchListener* createFor(Target* target)
    {
        TouchListener* listener = create();
        listener->onTouchBegan = [target](Touch* touch, Event* event)
        { return target->onTouchBegan(touch, event); };
        listener->onTouchMoved = [target](Touch* touch, Event* event)
        { target->onTouchMoved(touch, event); };
        listener->onTouchEnded = [target](Touch* touch, Event* event)
        { target->onTouchEnded(touch, event); };
        listener->onTouchCancelled = [target](Touch* touch, Event* event)
        { target->onTouchCancelled(touch, event); };
        return listener;
    }

    void setSwallowTouches(bool swallow)
    {
        _swallowTouches = swallow;
    }
    [[nodiscard]] bool swallowsTouches() const
    {
        return _swallowTouches;
    }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

private:
    TouchListener() = default;

    bool _swallowTouches = false;
};
} // namespace engine
