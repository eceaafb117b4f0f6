#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventListener.h"
#include "engine/input/Touch.h"

namespace engine
{
class Node;
class TouchListener;

// Routes touches and keys to listeners. Order: fixed priorities below 0
// (lowest first), then scene-graph listeners in reverse drawing order (newest
// first on one node), then fixed priorities above 0. A touch listener whose
// began answers true claims the touch; a swallowing claim stops the touch
// from reaching later listeners. Listeners added during a dispatch join from
// the next event; removed ones get nothing more. Game thread only.
class EventDispatcher final
{
public:
    enum class TouchPhase
    {
        BEGAN,
        MOVED,
        ENDED,
        CANCELLED,
    };

    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    // Active while the node is on stage. The dispatcher retains the listener.
    void addNodeListener(EventListener* listener, Node* node);
    // Active until removed; priority must not be 0.
    void addFixedListener(EventListener* listener, int priority);
    void removeListener(EventListener* listener);
    void removeNodeListeners(const Node* node);
    [[nodiscard]] bool hasListener(const EventListener* listener) const;

    // Hosts queue events between frames; step a dispatches them. Locations are
    // in view points (origin top left, y down).
    void queueTouch(TouchPhase phase, int id, Vec2 locationInView);
    void queueKey(KeyCode code, bool pressed);
    void dispatchQueued();

    void dispatchTouch(TouchPhase phase, int id, Vec2 locationInView);
    void dispatchKey(KeyCode code, bool pressed);

    // While suspended (a scene change), touch events are dropped; suspending
    // forgets every claim without telling its listener. Keys go on as usual.
    void setTouchSuspended(bool suspended);
    [[nodiscard]] bool isTouchSuspended() const
    {
        return _touchSuspended;
    }

    // Drops listeners, claims and queued events (director reset).
    void clear();

private:
    struct QueuedEvent
    {
        bool _isKey = false;
        TouchPhase _phase = TouchPhase::BEGAN;
        int _id = 0;
        Vec2 _location;
        KeyCode _key = KeyCode::NONE;
        bool _pressed = false;
    };
    struct Claim
    {
        RefPtr<TouchListener> _listener;
        int _touchId = 0;
    };

    void registerListener(EventListener* listener, Node* node, int priority);
    void touchBegan(int id, Vec2 locationInView);
    void touchFollowUp(TouchPhase phase, int id, Vec2 locationInView);
    [[nodiscard]] bool hasClaim(const TouchListener* listener) const;
    template <typename T> [[nodiscard]] std::vector<RefPtr<T>> orderedListeners() const;
    void collectSceneGraph(const Node* node, std::vector<const Node*>& drawOrder) const;

    std::vector<RefPtr<EventListener>> _listeners;
    std::unordered_map<const Node*, std::vector<EventListener*>> _byNode;
    std::unordered_map<int, RefPtr<Touch>> _touches;
    std::vector<Claim> _claims;
    std::deque<QueuedEvent> _queue;
    std::uint64_t _nextOrder = 0;
    bool _touchSuspended = false;
};
} // namespace engine
