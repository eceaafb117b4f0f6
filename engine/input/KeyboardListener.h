#pragma once

#include <functional>

#include "engine/base/Types.h"
#include "engine/input/EventListener.h"

namespace engine
{
class Event;

// Every active keyboard listener gets every key, in dispatch order.
class KeyboardListener final : public EventListener
{
public:
    static KeyboardListener* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    KeyboardListener() = default;
};
} // namespace engine
