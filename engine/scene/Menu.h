#pragma once

#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/RefVector.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Layer.h"
#include "engine/scene/MenuItem.h"

namespace engine
{
// A group of items that takes touches through a swallowing scene-graph
// listener: the topmost visible, enabled item under a touch is selected, and
// activated when the touch ends. Sized to the window, anchored at the centre
// (ignored for positioning) and placed at half the window size, so items at
// (0, 0) sit in the middle of the screen.
class Menu : public Layer
{
public:
    enum class State
    {
        WAITING,
        TRACKING,
    };

    // The list ends at the first null: Menu::create(a, b, nullptr).
    template <typename... More> static Menu* create(MenuItem* first, More... more)
    {
        RefVector<MenuItem> items;
        for (MenuItem* item : std::vector<MenuItem*>{first, static_cast<MenuItem*>(more)...})
        {
            if (!item)
                break;
            items.pushBack(item);
        }
        return createWithItems(items);
    }
    static Menu* create();
    static Menu* createWithItems(const RefVector<MenuItem>& items);
    virtual bool initWithItems(const RefVector<MenuItem>& items);

    // A disabled menu takes no touch.
    void setEnabled(bool enabled)
    {
        _enabled = enabled;
    }
    [[nodiscard]] bool isEnabled() const
    {
        return _enabled;
    }
    // On by default; a menu that must let touches through turns it off.
    void setSwallowTouches(bool swallow);
    [[nodiscard]] State state() const
    {
        return _state;
    }
    [[nodiscard]] MenuItem* selectedItem() const
    {
        return _selectedItem.get();
    }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

protected:
    Menu() = default;
    // The topmost visible, enabled item whose world box holds the point.
    [[nodiscard]] MenuItem* itemAt(Vec2 world) const;

private:
    void finishTracking();

    RefPtr<TouchListener> _listener;
    RefPtr<MenuItem> _selectedItem;
    State _state = State::WAITING;
    bool _enabled = true;
};
} // namespace engine
