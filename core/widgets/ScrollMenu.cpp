/*
 * Tells a tap from a drag: the start point is noted when the touch begins, each move is measured
 * against it, and the end is passed on as a tap or a cancel.
 */
#include "core/widgets/ScrollMenu.h"

#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"

ScrollMenu* ScrollMenu::createWithArray(const engine::RefVector<engine::MenuItem>& items)
{
    auto* menu = new ScrollMenu();
    return engine::autoreleasedOrNull(menu, menu->initWithArray(items));
}

bool ScrollMenu::initWithArray(const engine::RefVector<engine::MenuItem>& items)
{
    if (!initWithItems(items))
        return false;
    // The list under the menu must see the same touch to scroll.
    setSwallowTouches(false);
    return true;
}

bool ScrollMenu::onTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // Reset for each touch; otherwise one drag would cancel every later tap.
    _moved = false;
    _touchStart = touch->locationInView();
    return Menu::onTouchBegan(touch, event);
}

void ScrollMenu::onTouchMoved(engine::Touch* touch, engine::Event* event)
{
    const engine::Vec2 travel = touch->locationInView() - _touchStart;
    // Measures straight from the start: 6 across and 8 down make 10 and count. Moving back does
    // not clear the flag.
    if (std::hypot(travel.x, travel.y) >= DRAG_CANCEL_POINTS)
        _moved = true;
    Menu::onTouchMoved(touch, event);
}

void ScrollMenu::onTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (_moved)
        Menu::onTouchCancelled(touch, event);
    else
        Menu::onTouchEnded(touch, event);
}
