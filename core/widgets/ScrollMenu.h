#pragma once

#include <vector>

#include "engine/base/RefVector.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItem.h"

// A menu for use inside a scrolling list: touches also reach the views below
// it, and a touch that has moved DRAG_CANCEL_POINTS or more from where it
// began ends as a cancel, so dragging the list never triggers an item.
class ScrollMenu final : public engine::Menu
{
public:
    static constexpr float DRAG_CANCEL_POINTS = 10.0f;

    // The items up to the first null: ScrollMenu::create(a, b, nullptr).
    template <typename... More> static ScrollMenu* create(engine::MenuItem* first, More... more)
    {
        engine::RefVector<engine::MenuItem> items;
        for (engine::MenuItem* item :
             std::vector<engine::MenuItem*>{first, static_cast<engine::MenuItem*>(more)...})
        {
            if (!item)
                break;
            items.pushBack(item);
        }
        return createWithArray(items);
    }
    // Autoreleased, or null.
    static ScrollMenu* createWithArray(const engine::RefVector<engine::MenuItem>& items);
    bool initWithArray(const engine::RefVector<engine::MenuItem>& items);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    ScrollMenu() = default;

    bool _moved = false;
    engine::Vec2 _touchStart; // in view coordinates
};
