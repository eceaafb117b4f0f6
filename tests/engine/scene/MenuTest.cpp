/*
 * Checks how a menu finds the item under a touch, follows the touch from item to item and
 * activates the one it ends on. The fixture runs a scene, makes 100 × 100 items whose callbacks
 * write their names into a journal, and converts offsets from the menu's origin into screen
 * positions. Tests send touches through the harness and compare the journal, so both wrong and
 * missing activations show.
 */
#include "engine/scene/Menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using namespace engine;
using engine::testing::Harness;

namespace
{
class MenuFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _scene = Scene::create();
        _h.runScene(_scene);
    }

    // A 100 × 100 item centred at the given offset from the menu's origin
    // (the screen centre), reporting activations into the journal.
    MenuItem* item(const std::string& name, Vec2 offset)
    {
        // The name is captured by value because the callback runs long after this call has
        // returned.
        MenuItem* made = MenuItem::create([this, name](MenuItem*) { _journal.push_back(name); });
        made->setContentSize({100, 100});
        made->setPosition(offset);
        return made;
    }

    Vec2 screen(Vec2 offset) const
    {
        const Size window = _h.director().winSize();
        return Vec2(window.width / 2, window.height / 2) + offset;
    }

    // Declared before the harness and so destroyed after it, since the item callbacks refer to
    // this journal.
    std::vector<std::string> _journal;
    Harness _h;
    Scene* _scene = nullptr;
};
} // namespace

TEST_F(MenuFixture, tapActivatesTheTopmostItemUnderTheTouch)
{
    MenuItem* under = item("under", {0, 0});
    MenuItem* over = item("over", {50, 0});
    Menu* menu = Menu::create(under, over, nullptr);
    _scene->addChild(menu);
    // Items take their z order from their place in the list, so the later one lies on top.
    EXPECT_EQ(over->zOrder(), 1);

    // The items span -50 to 50 and 0 to 100. At 30 they overlap and the upper one wins; -30 is in
    // the lower one alone, and 300 misses both.
    _h.tap(screen({30, 0}));
    _h.tap(screen({-30, 0}));
    _h.tap(screen({300, 0}));
    EXPECT_EQ(_journal, (std::vector<std::string>{"over", "under"}));
    EXPECT_EQ(menu->state(), Menu::State::WAITING);
}

TEST_F(MenuFixture, hiddenOrDisabledItemsAndHiddenAncestorsTakeNoTouch)
{
    MenuItem* hidden = item("hidden", {0, 0});
    MenuItem* disabled = item("disabled", {200, 0});
    MenuItem* plain = item("plain", {-200, 0});
    hidden->setVisible(false);
    disabled->setEnabled(false);
    Node* holder = Node::create();
    holder->addChild(Menu::create(hidden, disabled, plain, nullptr));
    _scene->addChild(holder);

    _h.tap(screen({0, 0}));
    _h.tap(screen({200, 0}));
    // Hides the node above the menu; the menu and the item keep their own visible flags.
    holder->setVisible(false);
    _h.tap(screen({-200, 0}));
    EXPECT_TRUE(_journal.empty());
    holder->setVisible(true);
    _h.tap(screen({-200, 0}));
    EXPECT_EQ(_journal, (std::vector<std::string>{"plain"}));
}

TEST_F(MenuFixture, movingSwitchesTheSelectionAndEndingActivatesTheItemUnderTheTouch)
{
    MenuItem* left = item("left", {-100, 0});
    MenuItem* right = item("right", {100, 0});
    Menu* menu = Menu::create(left, right, nullptr);
    _scene->addChild(menu);

    _h.touchDown(screen({-100, 0}));
    EXPECT_TRUE(left->isSelected());
    // Outside both items nothing is selected, but the menu keeps following the touch, so the next
    // move can select the other item.
    _h.touchMove(screen({0, 300}));
    EXPECT_FALSE(left->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
    _h.touchMove(screen({100, 0}));
    EXPECT_TRUE(right->isSelected());
    // The item under the end of the touch is activated, not the one where it began.
    _h.touchUp(screen({100, 0}));
    EXPECT_FALSE(right->isSelected());
    EXPECT_EQ(_journal, (std::vector<std::string>{"right"}));
}

TEST_F(MenuFixture, cancelledTouchUnselectsWithoutActivating)
{
    MenuItem* only = item("only", {0, 0});
    _scene->addChild(Menu::create(only, nullptr));
    _h.touchDown(screen({0, 0}));
    _h.touchCancel(screen({0, 0}));
    EXPECT_FALSE(only->isSelected());
    EXPECT_TRUE(_journal.empty());
}

TEST_F(MenuFixture, menuSwallowsItsTouchesUnlessToldNotTo)
{
    int below = 0;
    TouchListener* listener = TouchListener::create();
    listener->onTouchBegan = [&](Touch*, Event*)
    {
        ++below;
        return false;
    };
    // The tests below expect this listener to be asked after the menu, so the count shows which
    // touches the menu lets through.
    _h.director().eventDispatcher().addFixedListener(listener, 1);
    Menu* menu = Menu::create(item("a", {0, 0}), nullptr);
    _scene->addChild(menu);
    _h.tap(screen({0, 0}));
    EXPECT_EQ(below, 0);
    menu->setSwallowTouches(false);
    // The item is still activated; the touch now reaches both.
    _h.tap(screen({0, 0}));
    EXPECT_EQ(below, 1);
    // A disabled menu takes no touch, so the count rises while the journal stays at two entries.
    menu->setEnabled(false);
    _h.tap(screen({0, 0}));
    EXPECT_EQ(below, 2);
    EXPECT_EQ(_journal, (std::vector<std::string>{"a", "a"}));
}

TEST_F(MenuFixture, callbackMayRemoveTheMenu)
{
    Menu* menu = nullptr;
    MenuItem* closer = MenuItem::create(
        [&](MenuItem* sender)
        {
            EXPECT_EQ(sender->parent(), menu);
            // Removes the menu while it is still handling the touch that called this, so it must
            // stay valid until the handler has returned.
            menu->removeFromParent();
            _journal.push_back("closed");
        });
    closer->setContentSize({50, 50});
    menu = Menu::create(closer, nullptr);
    _scene->addChild(menu);
    _h.tap(screen({0, 0}));
    // Runs a frame with the menu gone.
    _h.step();
    EXPECT_EQ(_journal, (std::vector<std::string>{"closed"}));
    EXPECT_EQ(_scene->childCount(), 0);
}

TEST_F(MenuFixture, emptyItemIsNeverHit)
{
    // The tap hits the exact position of the item, so the miss comes from its zero size.
    MenuItem* empty = item("empty", {0, 0});
    empty->setContentSize({0, 0});
    _scene->addChild(Menu::create(empty, nullptr));
    _h.tap(screen({0, 0}));
    EXPECT_TRUE(_journal.empty());
}
