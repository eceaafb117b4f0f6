/*
 * Logs each call of the review prompt as text and forwards test events to the listener through the
 * shared queue. Neither show() nor userDidSignificantEvent() raises an event, so a test plays the
 * player's answer with fire().
 */
#include "engine/platform/ReviewPluginStandIn.h"

#include <utility>

namespace engine
{
namespace
{
const char* flag(bool value)
{
    return value ? "true" : "false";
}
} // namespace

ReviewPluginStandIn& ReviewPluginStandIn::instance()
{
    static ReviewPluginStandIn plugin;
    return plugin;
}

void ReviewPluginStandIn::init()
{
    _calls.emplace_back("init()");
}

void ReviewPluginStandIn::setListener(ReviewPluginListener* listener)
{
    _events.setListener(listener);
    _calls.emplace_back(listener != nullptr ? "setListener(listener)" : "setListener(null)");
}

void ReviewPluginStandIn::show(bool force)
{
    _calls.push_back(std::string("show(") + flag(force) + ")");
}

void ReviewPluginStandIn::userDidSignificantEvent(bool canPromptNow)
{
    _calls.push_back(std::string("userDidSignificantEvent(") + flag(canPromptNow) + ")");
}

void ReviewPluginStandIn::fire(std::function<void(ReviewPluginListener&)> event)
{
    _events.fire(std::move(event));
}

void ReviewPluginStandIn::reset()
{
    _calls.clear();
    // Also cancels events that were fired but not yet delivered.
    _events.reset();
}
} // namespace engine
