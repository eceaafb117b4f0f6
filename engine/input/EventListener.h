#pragma once

#include <cstdint>

#include "engine/base/RefCounted.h"

namespace engine
{
class Node;

// Base of the touch and keyboard listeners. A disabled listener gets nothing.
class EventListener : public RefCounted
{
public:
    void setEnabled(bool enabled)
    {
        _enabled = enabled;
    }
    [[nodiscard]] bool isEnabled() const
    {
        return _enabled;
    }

    // Dispatcher bookkeeping.
    [[nodiscard]] Node* node() const
    {
        return _node;
    }
    [[nodiscard]] int fixedPriority() const
    {
        return _fixedPriority;
    }
    [[nodiscard]] bool isRegistered() const
    {
        return _registered;
    }
    void setRegistration(Node* node, int fixedPriority, std::uint64_t order)
    {
        _node = node;
        _fixedPriority = fixedPriority;
        _order = order;
        _registered = true;
    }
    void clearRegistration()
    {
        _node = nullptr;
        _registered = false;
    }
    [[nodiscard]] std::uint64_t order() const
    {
        return _order;
    }

protected:
    EventListener() = default;

private:
    bool _enabled = true;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    std::uint64_t _order = 0;
};
} // namespace engine
