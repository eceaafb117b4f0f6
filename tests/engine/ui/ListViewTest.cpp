/*
 * Checks that a list view stacks its items from the top, resizes its inner container to fit them
 * and keeps the top in view as items come and go. Expected values follow from two sums: the inner
 * height is the larger of the view height and the total of the rows, and the inner y is the view
 * height minus the inner height. Positions are read straight after each change, with no arrange
 * call between.
 */
#include "engine/ui/ListView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"

using engine::Size;
using engine::Vec2;
using engine::testing::Harness;
using engine::ui::Layout;
using engine::ui::ListView;
using engine::ui::Widget;

namespace
{
constexpr Size VIEW_SIZE{300.0f, 400.0f};

Layout* row(float height)
{
    Layout* layout = Layout::create();
    layout->setContentSize({300.0f, height});
    return layout;
}

class ListViewTest : public ::testing::Test
{
protected:
    ListViewTest()
    {
        _harness.runScene(engine::Scene::create());
        _list = ListView::create();
        _list->setContentSize(VIEW_SIZE);
        _harness.director().runningScene()->addChild(_list);
    }

    // Gives the bottom edge of each row in list order, measured inside the inner container rather
    // than the view.
    [[nodiscard]] std::vector<float> rowYs() const
    {
        std::vector<float> ys;
        for (const Widget* item : _list->items())
            ys.push_back(item->positionY());
        return ys;
    }

    Harness _harness;
    ListView* _list = nullptr;
};

TEST_F(ListViewTest, stacksItemsFromTheTop)
{
    _list->appendItem(row(100.0f));
    _list->appendItem(row(50.0f));
    _list->appendItem(row(30.0f));
    // The rows total 180, less than 400, so the inner container stays as large as the view and the
    // stack starts at 400.
    EXPECT_EQ(_list->innerSize(), VIEW_SIZE);
    EXPECT_EQ(rowYs(), (std::vector<float>{300.0f, 250.0f, 220.0f}));
    EXPECT_EQ(_list->innerPosition(), Vec2());
}

TEST_F(ListViewTest, insertAndRemoveRestackKeepingTheTop)
{
    Layout* first = row(100.0f);
    _list->appendItem(first);
    _list->appendItem(row(50.0f));
    _list->appendItem(row(30.0f));
    Layout* tall = row(300.0f);
    // The total becomes 100 + 300 + 50 + 30 = 480, so the inner y is 400 - 480 = -80 and the first
    // row sits at 480 - 100 = 380.
    _list->insertItem(tall, 1);
    EXPECT_EQ(_list->item(1), tall);
    EXPECT_EQ(_list->innerSize().height, 480.0f);
    EXPECT_EQ(_list->innerPosition().y, -80.0f);
    EXPECT_EQ(rowYs(), (std::vector<float>{380.0f, 80.0f, 30.0f, 0.0f}));

    _list->removeLastItem();
    EXPECT_EQ(_list->itemCount(), 3);
    EXPECT_EQ(_list->innerSize().height, 450.0f);
    EXPECT_EQ(_list->innerPosition().y, -50.0f);
    EXPECT_EQ(rowYs(), (std::vector<float>{350.0f, 50.0f, 0.0f}));

    // Removing through the general child call must also drop the item. The 350 points left fit the
    // view, so the inner size falls back to it.
    _list->removeChild(first);
    EXPECT_EQ(_list->item(0), tall);
    EXPECT_EQ(_list->innerSize(), VIEW_SIZE);

    _list->removeAllItems();
    EXPECT_EQ(_list->itemCount(), 0);
    EXPECT_EQ(_list->childCount(), 0);
    EXPECT_EQ(_list->item(0), nullptr);
}

TEST_F(ListViewTest, indicesOutsideTheListClampAndWidgetChildrenBecomeItems)
{
    Layout* last = row(10.0f);
    Layout* front = row(20.0f);
    Layout* added = row(30.0f);
    // Index 99 in an empty list lands at 0, and -3 then lands in front of it.
    _list->insertItem(last, 99);
    _list->insertItem(front, -3);
    _list->addChild(added);
    ASSERT_EQ(_list->itemCount(), 3);
    EXPECT_EQ(_list->item(0), front);
    EXPECT_EQ(_list->item(1), last);
    EXPECT_EQ(_list->item(2), added);
    EXPECT_EQ(added->parent(), _list->innerContainer());
    // Inserting a row that is already an item must not list it twice.
    _list->insertItem(added, 0);
    EXPECT_EQ(_list->itemCount(), 3);
}

TEST_F(ListViewTest, cloneCopiesTheItems)
{
    _list->appendItem(row(100.0f));
    _list->appendItem(row(50.0f));
    auto* copy = dynamic_cast<ListView*>(_list->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->itemCount(), 2);
    // The copy is stacked as well: 400 - 100 - 50 = 250.
    EXPECT_EQ(copy->item(1)->positionY(), 250.0f);
}
} // namespace
