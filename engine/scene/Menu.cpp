/*
 * Follows one touch at a time from press to release and turns it into at most one item activation.
 * onTouchBegan moves the state to TRACKING, the later hooks act only in that state, and
 * finishTracking brings it back to WAITING. The selected item is held by reference meanwhile, so
 * it survives being removed from the menu mid-touch.
 */
#include "engine/scene/Menu.h"

#include "engine/base/Create.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"

namespace engine
{
Menu* Menu::create()
{
    return createWithItems({});
}

Menu* Menu::createWithItems(const RefVector<MenuItem>& items)
{
    auto* menu = new Menu();
    return autoreleasedOrNull(menu, menu->initWithItems(items));
}

bool Menu::initWithItems(const RefVector<MenuItem>& items)
{
    if (!Layer::init())
        return false;
    const Size window = Director::instance().winSize();
    // Layer::init made the menu corner-positioned, so this puts its local origin at the window's
    // middle: (480, 320) for 960 × 640.
    setPosition(window.width / 2.0f, window.height / 2.0f);
    setOpacityCascades(true);
    setColorCascades(true);
    int z = 0;
    for (MenuItem* item : items)
        addChild(item, z++);
    _listener = TouchListener::createFor(this);
    _listener->setSwallowTouches(true);
    Director::instance().eventDispatcher().addNodeListener(_listener.get(), this);
    return true;
}

void Menu::setSwallowTouches(bool swallow)
{
    if (_listener)
        _listener->setSwallowTouches(swallow);
}

MenuItem* Menu::itemAt(Vec2 world) const
{
    const RefVector<Node>& items = children();
    // children() is sorted by rising z, so the walk starts at the end to meet the topmost item
    // first.
    for (auto it = items.end(); it != items.begin();)
    {
        auto* item = dynamic_cast<MenuItem*>(*--it);
        if (item && item->isVisible() && item->isEnabled() && item->hitTest(world))
            return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch, [[maybe_unused]] Event* event)
{
    // A second finger is refused while the first is tracked.
    if (_state != State::WAITING || !_enabled || !isVisibleInTree())
        return false;
    MenuItem* item = itemAt(touch->location());
    if (!item)
        return false;
    _selectedItem = item;
    item->selected();
    _state = State::TRACKING;
    return true;
}

void Menu::onTouchMoved(Touch* touch, [[maybe_unused]] Event* event)
{
    if (_state != State::TRACKING)
        return;
    MenuItem* item = itemAt(touch->location());
    if (item == _selectedItem.get())
        return;
    if (_selectedItem)
        _selectedItem->unselected();
    // Off the items this is null but tracking goes on, so sliding back selects again.
    _selectedItem = item;
    if (item)
        item->selected();
}

void Menu::onTouchEnded([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event)
{
    if (_state != State::TRACKING)
        return;
    // The callback may remove the menu or the item, so both are held; tracking ends first, so the
    // callback finds the menu ready for a new touch.
    const RefPtr<Menu> holdMenu(this);
    const RefPtr<MenuItem> item = _selectedItem;
    finishTracking();
    if (item)
        item->activate();
}

void Menu::onTouchCancelled([[maybe_unused]] Touch* touch, [[maybe_unused]] Event* event)
{
    if (_state == State::TRACKING)
        finishTracking();
}

void Menu::finishTracking()
{
    if (_selectedItem)
        _selectedItem->unselected();
    _selectedItem = nullptr;
    _state = State::WAITING;
}
} // namespace engine
