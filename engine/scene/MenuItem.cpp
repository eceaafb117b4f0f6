/*
 * Keeps the enabled and selected flags and runs the callback on activate; selected and unselected
 * only record the state, which derived items can build on.
 */
#include "engine/scene/MenuItem.h"

#include <utility>

#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"

namespace engine
{
MenuItem* MenuItem::create(Callback callback)
{
    auto* item = new MenuItem();
    return autoreleasedOrNull(item, item->initWithCallback(std::move(callback)));
}

bool MenuItem::initWithCallback(Callback callback)
{
    if (!Node::init())
        return false;
    setAnchorPoint({0.5f, 0.5f});
    setOpacityCascades(true);
    setColorCascades(true);
    _callback = std::move(callback);
    return true;
}

void MenuItem::setCallback(Callback callback)
{
    _callback = std::move(callback);
}

void MenuItem::activate()
{
    // A disabled item or an empty callback makes this a no-op.
    if (!_enabled || !_callback)
        return;
    // The callback may drop the last other reference to this item.
    const RefPtr<MenuItem> hold(this);
    // A copy: the callback may replace itself.
    const Callback callback = _callback;
    callback(this);
}

void MenuItem::selected()
{
    _selected = true;
}

void MenuItem::unselected()
{
    _selected = false;
}

void MenuItem::setEnabled(bool enabled)
{
    _enabled = enabled;
}
} // namespace engine
