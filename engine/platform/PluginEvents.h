#pragma once

#include <functional>
#include <utility>

#include "engine/base/GameThread.h"

namespace engine
{
// The listener of a plug-in stand-in and the events tests fire at it: each
// event reaches the listener of its moment at the next step b. The owner must
// outlive the queued events (the stand-ins are process-wide).
template <typename Listener> class PluginEvents final
{
public:
    void setListener(Listener* listener)
    {
        _listener = listener;
    }

    void fire(std::function<void(Listener& listener)> event)
    {
        // An event fired before a reset must not reach a listener set after it.
        GameThread::post(
            [this, generation = _generation, event = std::move(event)]
            {
                if (generation == _generation && _listener != nullptr && event)
                    event(*_listener);
            });
    }

    // Drops the listener and every event not yet delivered.
    void reset()
    {
        _listener = nullptr;
        ++_generation;
    }

private:
    Listener* _listener = nullptr;
    unsigned int _generation = 0;
};
} // namespace engine
