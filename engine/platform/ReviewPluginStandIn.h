#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/PluginEvents.h"
#include "engine/platform/ReviewPlugin.h"
#include "engine/platform/ReviewPluginListener.h"

namespace engine
{
// The desktop's review prompt: shows nothing, records every call in order and
// lets tests fire events, which reach the listener on the game thread.
// Game thread only.
class ReviewPluginStandIn final : public ReviewPlugin
{
public:
    static ReviewPluginStandIn& instance();

    void init() override;
    void setListener(ReviewPluginListener* listener) override;
    void show(bool force) override;
    void userDidSignificantEvent(bool canPromptNow) override;

    // Test hooks. Calls read as "name(argument, …)", in call order.
    [[nodiscard]] const std::vector<std::string>& calls() const
    {
        return _calls;
    }
    // Runs event on the listener of that moment at the next step b.
    void fire(std::function<void(ReviewPluginListener& listener)> event);
    // Forgets calls and listener.
    void reset();

private:
    ReviewPluginStandIn() = default;

    std::vector<std::string> _calls;
    PluginEvents<ReviewPluginListener> _events;
};
} // namespace engine
