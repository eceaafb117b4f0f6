#pragma once

#include "engine/base/RefVector.h"
#include "engine/ui/ScrollView.h"

namespace engine::ui
{
// A vertical scroll view that stacks its widget items from the top, in order,
// with no margins. The inner height is the sum of the item heights, and at
// least the view height. Widgets added as children become items at the end.
class ListView : public ScrollView
{
public:
    static ListView* create();
    [[nodiscard]] std::string description() const override;

    // An index past the end appends.
    void insertItem(Widget* item, int index);
    void appendItem(Widget* item);
    void removeLastItem();
    void removeAllItems();
    [[nodiscard]] const RefVector<Widget>& items() const
    {
        return _items;
    }
    [[nodiscard]] int itemCount() const
    {
        return static_cast<int>(_items.size());
    }
    // Null outside 0 .. itemCount() - 1.
    [[nodiscard]] Widget* item(int index) const;

    void setContentSize(const Size& size) override;
    using ScrollView::addChild;
    void addChild(Node* child, int z, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildren(bool cleanup = true) override;
    // Restacks before drawing, as item sizes may have changed.
    void draw(DrawContext& context) const override;

protected:
    ListView();

    void fitRenderers() override;
    [[nodiscard]] Widget* newCloneInstance() const override;

private:
    void restack();

    RefVector<Widget> _items;
};
} // namespace engine::ui
