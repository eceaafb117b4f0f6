/*
 * Keeps an ordered list of items beside the scroll view's own children and stacks them from the
 * top of the inner area. Changes to the items update both the children and the list, then call
 * restack(), which fits at once. Size changes of the items themselves are picked up at the next
 * draw.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

#include "engine/base/Create.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Stacking.h"

namespace engine::ui
{
ListView* ListView::create()
{
    auto* view = new ListView();
    return autoreleasedOrNull(view, view->init());
}

ListView::ListView()
{
    setDirection(ScrollDirection::VERTICAL);
}

std::string ListView::description() const
{
    return "ListView";
}

void ListView::insertItem(Widget* item, int index)
{
    // An item that already has a parent is ignored, not moved here.
    if (!item || item->parent())
        return;
    // With 4 items, index -3 becomes 0 and index 9 becomes 4, which appends.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, itemCount()));
    _items.insert(at, item);
    // The qualified call is needed: this class's addChild() would lead back here and recurse
    // without end.
    ScrollView::addChild(item, item->zOrder(), item->tag());
    restack();
}

void ListView::appendItem(Widget* item)
{
    insertItem(item, itemCount());
}

void ListView::removeLastItem()
{
    if (!_items.empty())
        removeChild(_items.back());
}

void ListView::removeAllItems()
{
    removeAllChildren();
}

Widget* ListView::item(int index) const
{
    if (index < 0 || index >= itemCount())
        return nullptr;
    return _items.at(static_cast<std::size_t>(index));
}

void ListView::addChild(Node* child, int z, int tag)
{
    auto* widget = dynamic_cast<Widget*>(child);
    if (widget && !widget->parent())
    {
        // insertItem() reads z and tag back from the widget, so they must be set first.
        widget->setZOrder(z);
        widget->setTag(tag);
        appendItem(widget);
        return;
    }
    // Other nodes become plain children: they are not in _items and are never stacked.
    ScrollView::addChild(child, z, tag);
}

void ListView::removeChild(Node* child, bool cleanup)
{
    // The list keeps the item alive until the container has let it go.
    RefPtr<Node> keep(child);
    ScrollView::removeChild(child, cleanup);
    // Only the loss of an item changes the stack, so other children leave without a restack.
    if (auto* widget = dynamic_cast<Widget*>(child); widget && _items.eraseObject(widget))
        restack();
}

void ListView::removeAllChildren(bool cleanup)
{
    ScrollView::removeAllChildren(cleanup);
    _items.clear();
    restack();
}

void ListView::setContentSize(const Size& size)
{
    ScrollView::setContentSize(size);
    // The inner width and the least inner height both depend on the view's size.
    restack();
}

void ListView::draw(DrawContext& context) const
{
    const_cast<ListView*>(this)->setRenderersDirty();
    ScrollView::draw(context);
}

void ListView::restack()
{
    setRenderersDirty();
    fitNow();
}

void ListView::fitRenderers()
{
    if (!innerContainer())
        return;
    float height = 0.0f;
    for (const Widget* widget : _items)
        height += widget->boundingBox().size.height;
    setInnerSize({contentSize().width, height});
    // The height is read back because setInnerSize() may have raised it: three items of 40 in a
    // view of 200 stack down from 200, not from 120.
    stackTopDown(_items, innerSize().height);
}

Widget* ListView::newCloneInstance() const
{
    return ListView::create();
}
} // namespace engine::ui
