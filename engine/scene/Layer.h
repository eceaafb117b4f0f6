#pragma once

#include "engine/base/RefPtr.h"
#include "engine/base/Types.h"
#include "engine/input/KeyboardListener.h"
#include "engine/scene/Node.h"

namespace engine
{
class Event;
class Touch;

// A full-screen, corner-positioned node with touch and key hooks. It registers
// no touch listener of its own: game code binds one to the hooks.
class Layer : public Node
{
public:
    static Layer* create();
    bool init() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);

    // Binds (or drops) a keyboard listener on this layer to onKeyReleased.
    void setKeysEnabled(bool enabled);
    [[nodiscard]] bool areKeysEnabled() const
    {
        return _keyListener;
    }

protected:
    Layer() = default;

private:
    RefPtr<KeyboardListener> _keyListener;
};
} // namespace engine
