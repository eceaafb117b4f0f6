#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <cassert>

#include "engine/base/Log.h"
#include "engine/input/Event.h"
#include "engine/input/KeyboardListener.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine
{
EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher()
{
    clear();
}

void EventDispatcher::addNodeListener(EventListener* listener, Node* node)
{
    if (!listener || !node)
        return;
    registerListener(listener, node, 0);
    node->_usedListeners = true;
    _byNode[node].push_back(listener);
}

void EventDispatcher::addFixedListener(EventListener* listener, int priority)
{
    assert(priority != 0 && "addFixedListener: priority 0 is the scene graph's");
    if (!listener || priority == 0)
        return;
    registerListener(listener, nullptr, priority);
}

void EventDispatcher::registerListener(EventListener* listener, Node* node, int priority)
{
    assert(!listener->isRegistered() && "the listener is already registered");
    if (listener->isRegistered())
        removeListener(listener);
    listener->setRegistration(node, priority, ++_nextOrder);
    _listeners.emplace_back(listener);
}

void EventDispatcher::removeListener(EventListener* listener)
{
    if (!listener || !listener->isRegistered())
        return;
    if (Node* node = listener->node())
    {
        auto found = _byNode.find(node);
        if (found != _byNode.end())
        {
            auto& list = found->second;
            list.erase(std::remove(list.begin(), list.end(), listener), list.end());
            if (list.empty())
                _byNode.erase(found);
        }
    }
    listener->clearRegistration();
    std::erase_if(_claims,
                  [listener](const Claim& claim) { return claim._listener.get() == listener; });
    // Last: this may drop the final reference to the listener.
    std::erase_if(_listeners,
                  [listener](const RefPtr<EventListener>& held) { return held.get() == listener; });
}

void EventDispatcher::removeNodeListeners(const Node* node)
{
    const auto found = _byNode.find(node);
    if (found == _byNode.end())
        return;
    const std::vector<EventListener*> listeners = found->second;
    for (EventListener* listener : listeners)
        removeListener(listener);
}

bool EventDispatcher::hasListener(const EventListener* listener) const
{
    return listener && listener->isRegistered();
}

void EventDispatcher::queueTouch(TouchPhase phase, int id, Vec2 locationInView)
{
    QueuedEvent event;
    event._phase = phase;
    event._id = id;
    event._location = locationInView;
    _queue.push_back(event);
}

void EventDispatcher::queueKey(KeyCode code, bool pressed)
{
    QueuedEvent event;
    event._isKey = true;
    event._key = code;
    event._pressed = pressed;
    _queue.push_back(event);
}

void EventDispatcher::dispatchQueued()
{
    // Most frames have no events; an empty deque would still allocate.
    if (_queue.empty())
        return;
    std::deque<QueuedEvent> batch;
    batch.swap(_queue);
    for (const QueuedEvent& event : batch)
    {
        if (event._isKey)
            dispatchKey(event._key, event._pressed);
        else
            dispatchTouch(event._phase, event._id, event._location);
    }
}

void EventDispatcher::dispatchTouch(TouchPhase phase, int id, Vec2 locationInView)
{
    if (_touchSuspended)
        return;
    if (phase == TouchPhase::BEGAN)
        touchBegan(id, locationInView);
    else
        touchFollowUp(phase, id, locationInView);
}

bool EventDispatcher::hasClaim(const TouchListener* listener) const
{
    return std::any_of(_claims.begin(), _claims.end(),
                       [listener](const Claim& claim)
                       { return claim._listener.get() == listener; });
}

void EventDispatcher::touchBegan(int id, Vec2 locationInView)
{
    std::erase_if(_claims, [id](const Claim& claim) { return claim._touchId == id; });
    const float windowHeight = Director::instance().winSize().height;
    RefPtr<Touch> touch(new Touch(id, locationInView, windowHeight));
    touch->release();
    _touches[id] = touch;
    Event event(Event::Type::TOUCH);
    for (const RefPtr<TouchListener>& listener : orderedListeners<TouchListener>())
    {
        if (!listener->isRegistered() || !listener->isEnabled() || !listener->onTouchBegan)
            continue;
        if (hasClaim(listener.get()))
            continue;
        const RefPtr<Node> hold(listener->node());
        event.setCurrentTarget(listener->node());
        const bool claimed = listener->onTouchBegan(touch.get(), &event);
        // A handler that changed the scene suspended touches: the rest of this
        // one is dropped.
        if (_touchSuspended)
            return;
        if (!claimed || !listener->isRegistered())
            continue;
        _claims.push_back({listener, id});
        if (listener->swallowsTouches())
            break;
    }
}

void EventDispatcher::touchFollowUp(TouchPhase phase, int id, Vec2 locationInView)
{
    const auto found = _touches.find(id);
    if (found == _touches.end())
        return;
    const RefPtr<Touch> touch = found->second;
    touch->moveTo(locationInView);
    std::vector<Claim> claims;
    for (const Claim& claim : _claims)
        if (claim._touchId == id)
            claims.push_back(claim);
    if (phase != TouchPhase::MOVED)
    {
        std::erase_if(_claims, [id](const Claim& claim) { return claim._touchId == id; });
        _touches.erase(id);
    }
    Event event(Event::Type::TOUCH);
    for (const Claim& claim : claims)
    {
        TouchListener* listener = claim._listener.get();
        if (!listener->isRegistered() || !listener->isEnabled())
            continue;
        // A claim dropped meanwhile (suspension, removal) hears nothing more.
        if (phase == TouchPhase::MOVED && !hasClaim(listener))
            continue;
        const auto& handler = phase == TouchPhase::MOVED   ? listener->onTouchMoved
                              : phase == TouchPhase::ENDED ? listener->onTouchEnded
                                                           : listener->onTouchCancelled;
        if (!handler)
            continue;
        const RefPtr<Node> hold(listener->node());
        event.setCurrentTarget(listener->node());
        handler(touch.get(), &event);
        if (_touchSuspended)
            return;
    }
}

void EventDispatcher::dispatchKey(KeyCode code, bool pressed)
{
    Event event(Event::Type::KEYBOARD);
    for (const RefPtr<KeyboardListener>& listener : orderedListeners<KeyboardListener>())
    {
        if (!listener->isRegistered() || !listener->isEnabled())
            continue;
        const auto& handler = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!handler)
            continue;
        const RefPtr<Node> hold(listener->node());
        event.setCurrentTarget(listener->node());
        handler(code, &event);
    }
}

template <typename T> std::vector<RefPtr<T>> EventDispatcher::orderedListeners() const
{
    std::vector<T*> fixed;
    for (const RefPtr<EventListener>& held : _listeners)
        if (auto* typed = dynamic_cast<T*>(held.get()); typed && !typed->node())
            fixed.push_back(typed);
    std::stable_sort(fixed.begin(), fixed.end(),
                     [](const T* a, const T* b)
                     { return a->fixedPriority() < b->fixedPriority(); });
    std::vector<RefPtr<T>> ordered;
    ordered.reserve(_listeners.size());
    auto firstLate = std::find_if(fixed.begin(), fixed.end(),
                                  [](const T* listener) { return listener->fixedPriority() > 0; });
    ordered.insert(ordered.end(), fixed.begin(), firstLate);
    if (!_byNode.empty())
    {
        std::vector<const Node*> drawOrder;
        Director& director = Director::instance();
        for (Scene* scene : director.scenesOnStage())
            collectSceneGraph(scene, drawOrder);
        for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node)
        {
            const auto found = _byNode.find(*node);
            if (found == _byNode.end())
                continue;
            for (auto listener = found->second.rbegin(); listener != found->second.rend();
                 ++listener)
                if (auto* typed = dynamic_cast<T*>(*listener))
                    ordered.emplace_back(typed);
        }
    }
    ordered.insert(ordered.end(), firstLate, fixed.end());
    return ordered;
}

void EventDispatcher::collectSceneGraph(const Node* node, std::vector<const Node*>& drawOrder) const
{
    if (!node->isOnStage())
        return;
    drawOrder.push_back(node);
    for (const Node* child : node->rendererChildren())
        collectSceneGraph(child, drawOrder);
    for (const Node* child : node->children())
        collectSceneGraph(child, drawOrder);
}

void EventDispatcher::setTouchSuspended(bool suspended)
{
    _touchSuspended = suspended;
    if (!suspended)
        return;
    _claims.clear();
    _touches.clear();
}

void EventDispatcher::clear()
{
    _queue.clear();
    _claims.clear();
    _touches.clear();
    _byNode.clear();
    std::vector<RefPtr<EventListener>> old;
    old.swap(_listeners);
    for (const RefPtr<EventListener>& listener : old)
        listener->clearRegistration();
}
} // namespace engine
