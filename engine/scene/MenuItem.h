#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine
{
// A touchable entry of a Menu. This base has no picture: its content size is
// whatever is set, and a 0 × 0 item is never hit. Picture items derive from it.
class MenuItem : public Node
{
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Callback callback = nullptr);
    virtual bool initWithCallback(Callback callback);

    void setCallback(Callback callback);
    // Calls the callback with this item as sender; the item stays alive meanwhile.
    virtual void activate();

    virtual void selected();
    virtual void unselected();
    [[nodiscard]] bool isSelected() const
    {
        return _selected;
    }
    virtual void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const
    {
        return _enabled;
    }

protected:
    MenuItem() = default;

private:
    Callback _callback;
    bool _selected = false;
    bool _enabled = true;
};
} // namespace engine
