/*
 * Holding a key listener is what marks keys as enabled, so setKeysEnabled registers and stores one
 * or removes and drops it; the input hooks do nothing until overridden.
 */
#include "engine/scene/Layer.h"

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/KeyboardListener.h"
#include "engine/scene/Director.h"

namespace engine
{
Layer* Layer::create()
{
    auto* layer = new Layer();
    return autoreleasedOrNull(layer, layer->init());
}

bool Layer::init()
{
    if (!Node::init())
        return false;
    coverWindow();
    return true;
}

bool Layer::onTouchBegan([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event)
{
    // The touch is refused by default; an override returns true to claim it.
    return false;
}

void Layer::onTouchMoved([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event) {}

void Layer::onTouchEnded([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event) {}

void Layer::onTouchCancelled([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event) {}

void Layer::onKeyReleased([[maybe_unused]] KeyCode code, [[maybe_unused]] Event* event) {}

void Layer::setKeysEnabled(bool enabled)
{
    if (enabled == areKeysEnabled())
        return;
    EventDispatcher& dispatcher = Director::instance().eventDispatcher();
    if (!enabled)
    {
        // The dispatcher lets go first, while the pointer is still there to name the listener.
        dispatcher.removeListener(_keyListener.get());
        _keyListener = nullptr;
        return;
    }
    _keyListener = KeyboardListener::create();
    // The lambda holds the bare layer pointer, so the listener must not run after the layer is
    // gone.
    _keyListener->onKeyReleased = [this](KeyCode code, Event* event)
    { onKeyReleased(code, event); };
    dispatcher.addNodeListener(_keyListener.get(), this);
}
} // namespace engine
