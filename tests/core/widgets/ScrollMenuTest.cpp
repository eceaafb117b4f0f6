/*
 * Drives a menu item with simulated touches and counts how often its callback fires. The fixture
 * builds the scene once per test; addMenu puts the item at depth 1 and addListBelow puts a
 * scrolling list at depth 0, so one touch can concern both. The tests cover how far a finger may
 * move before the item stops reacting, whether the list still scrolls under it, and a picture for
 * viewing.
 */
#include "core/widgets/ScrollMenu.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/ImageMenuItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "tests/core/widgets/WidgetRender.h"

using engine::Vec2;

namespace
{
// The item covers 200 × 100 points around the screen centre.
constexpr Vec2 ON_ITEM{300.0f, 470.0f};

class ScrollMenuTest : public ::testing::Test
{
protected:
    ScrollMenuTest()
    {
        _assets.writePng("item.png", 200, 100, {230, 120, 40, 255});
        _assets.writePng("item_on.png", 200, 100, {255, 190, 90, 255});
        _assets.writePng("row.png", 600, 2000, {30, 60, 90, 255});
        _scene = engine::Scene::create();
        _harness.runScene(_scene);
    }

    ScrollMenu* addMenu()
    {
        // The callback captures the fixture, so a test reads the number of activations from
        // _activations. A test that touches more than once has to reset it or count on from the
        // earlier value.
        auto* item = engine::ImageMenuItem::create("item.png", "item_on.png",
                                                   [this](engine::MenuItem*) { ++_activations; });
        ScrollMenu* menu = ScrollMenu::create(item, nullptr);
        EXPECT_NE(menu, nullptr);
        _scene->addChild(menu, 1);
        return menu;
    }

    engine::ui::ScrollView* addListBelow()
    {
        engine::ui::ScrollView* list = engine::ui::ScrollView::create();
        list->setContentSize(engine::Size(640, 960));
        list->setInnerSize(engine::Size(640, 3000));
        _scene->addChild(list, 0);
        return list;
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
    engine::Scene* _scene = nullptr;
    int _activations = 0;
};
} // namespace

TEST_F(ScrollMenuTest, aTouchThatMovedTenPointsIsCancelled)
{
    // The limit is straight-line distance from the start, and reaching it is enough: {6, 8} gives
    // sqrt(36 + 64) = 10 and cancels, 9.9 does not. A cancelled touch stays cancelled even when
    // the finger returns to the start.
    const struct
    {
        const char* _label;
        std::vector<Vec2> _moves; // offsets from the start, in order
        int _activations;
    } cases[] = {
        {"still", {}, 1},
        {"9.9 across", {{9.9f, 0.0f}}, 1},
        {"9.9 down", {{0.0f, -9.9f}}, 1},
        {"10 across", {{10.0f, 0.0f}}, 0},
        {"10 on a slant", {{6.0f, 8.0f}}, 0},
        {"away and back", {{30.0f, 0.0f}, {0.0f, 0.0f}}, 0},
        {"small steps adding up", {{4.0f, 0.0f}, {8.0f, 0.0f}, {9.0f, 0.0f}}, 1},
    };
    // One menu serves all the cases, so a cancelled touch that left state behind would also break
    // the case after it.
    ScrollMenu* menu = addMenu();
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase._label);
        _activations = 0;
        _harness.touchDown(ON_ITEM);
        for (const Vec2 offset : testCase._moves)
            _harness.touchMove(ON_ITEM + offset);
        // The finger lifts where it last was, so the release adds no movement. With no moves the
        // offset is zero, because back() must not be called on an empty vector.
        _harness.touchUp(ON_ITEM + (testCase._moves.empty() ? Vec2() : testCase._moves.back()));
        EXPECT_EQ(_activations, testCase._activations);
        EXPECT_EQ(menu->state(), engine::Menu::State::WAITING);
        EXPECT_EQ(menu->selectedItem(), nullptr);
    }
}

TEST_F(ScrollMenuTest, theListBelowStillScrollsUnderADrag)
{
    addMenu();
    engine::ui::ScrollView* list = addListBelow();
    const float before = list->innerPosition().y;
    _harness.drag(ON_ITEM, ON_ITEM + Vec2(0.0f, 200.0f), 10);
    EXPECT_GT(list->innerPosition().y, before + 100.0f);
    EXPECT_EQ(_activations, 0);

    // A tap after the drag shows that cancelling one touch does not leave the menu dead.
    _harness.tap(ON_ITEM);
    EXPECT_EQ(_activations, 1);
}

TEST_F(ScrollMenuTest, rendersForALook)
{
    engine::Sprite* rows = engine::Sprite::create("row.png");
    rows->setPosition(320, 2500);
    addListBelow()->innerContainer()->addChild(rows);
    addMenu();
    // The finger stays down while the picture is written, so the item is drawn as it looks during
    // a touch.
    _harness.touchDown(ON_ITEM);
    writeWidgetRender(_harness, "ScrollMenu");
    _harness.touchUp(ON_ITEM);
}
