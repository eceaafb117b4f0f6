/*
 * Checks where layout widgets put their children and which taps reach them. The arrangement tests
 * work on nodes outside the scene and call arrangeNow before reading positions. The hit tests add
 * the widget to the running scene, send taps through the harness and count clicks in a local
 * variable. Y grows upwards, so stacking from the top gives descending y values.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/VBox.h"

using engine::Node;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Arrangement;
using engine::ui::Button;
using engine::ui::Layout;
using engine::ui::VBox;
using engine::ui::Widget;

namespace
{
// Anchor and scale are parameters because both shift the expected position: a stack works with the
// scaled size and must place the anchor, not the lower left corner.
Node* box(Size size, Vec2 anchor, float scale = 1.0f)
{
    Node* node = Node::create();
    node->setContentSize(size);
    node->setAnchorPoint(anchor);
    node->setScale(scale);
    return node;
}

class LayoutTest : public ::testing::Test
{
protected:
    LayoutTest()
    {
        _scene = Scene::create();
        _harness.runScene(_scene);
    }

    Harness _harness;
    AssetFolder _assets;
    Scene* _scene = nullptr;
};

TEST_F(LayoutTest, vboxStacksTopDownInOrderByAnchor)
{
    VBox* vbox = VBox::create({200.0f, 300.0f});
    Node* first = box({100.0f, 50.0f}, {0.0f, 0.0f});
    Node* centred = box({60.0f, 40.0f}, {0.5f, 0.5f});
    Node* scaled = box({10.0f, 10.0f}, {0.0f, 1.0f}, 2.0f);
    vbox->addChild(first);
    vbox->addChild(centred);
    vbox->addChild(scaled);
    // From the top at 300, first fills 250 to 300 and centred 210 to 250 with its anchor at 230.
    // The scaled box is 20 points high and hangs from 210, where its top anchor sits.
    vbox->arrangeNow();
    EXPECT_EQ(first->position(), Vec2(0.0f, 250.0f));
    EXPECT_EQ(centred->position(), Vec2(30.0f, 230.0f));
    EXPECT_EQ(scaled->position(), Vec2(0.0f, 210.0f));

    vbox->removeChild(first);
    vbox->setContentSize({200.0f, 100.0f});
    // With first gone and a height of 100, centred fills 60 to 100, anchor at 80, and scaled hangs
    // from 60.
    vbox->arrangeNow();
    EXPECT_EQ(centred->position(), Vec2(30.0f, 80.0f));
    EXPECT_EQ(scaled->position(), Vec2(0.0f, 60.0f));
}

TEST_F(LayoutTest, absoluteLeavesChildrenWhereTheyAre)
{
    Layout* layout = Layout::create();
    layout->setContentSize({200.0f, 300.0f});
    Node* child = box({100.0f, 50.0f}, {0.0f, 0.0f});
    child->setPosition({17.0f, 19.0f});
    layout->addChild(child);
    layout->arrangeNow();
    EXPECT_EQ(child->position(), Vec2(17.0f, 19.0f));
    // Switching to a stack overrides the free position: 300 - 50 = 250.
    layout->setArrangement(Arrangement::VERTICAL);
    layout->arrangeNow();
    EXPECT_EQ(child->position(), Vec2(0.0f, 250.0f));
}

TEST_F(LayoutTest, arrangesBeforeAHitTestInside)
{
    _assets.writePng("cell.png", 100, 50, {255, 255, 255, 255});
    VBox* vbox = VBox::create({200.0f, 300.0f});
    vbox->setPosition({100.0f, 100.0f});
    _scene->addChild(vbox);
    Button* button = Button::create("cell.png");
    int clicks = 0;
    button->onClick([&clicks](Widget*) { ++clicks; });
    // There is no arrangeNow here, so the tap itself has to bring the stacking up to date before
    // it looks for a target.
    vbox->addChild(button);
    // Top row of the box: (100 .. 200, 350 .. 400) in the world.
    _harness.tap({150.0f, 375.0f});
    EXPECT_EQ(clicks, 1);
}

TEST_F(LayoutTest, clippingLayoutTakesNoHitsOutsideItsBox)
{
    _assets.writePng("wide.png", 300, 50, {255, 255, 255, 255});
    Layout* layout = Layout::create();
    layout->setContentSize({100.0f, 100.0f});
    layout->setPosition({100.0f, 100.0f});
    _scene->addChild(layout);
    Button* button = Button::create("wide.png");
    button->setPosition({150.0f, 50.0f});
    int clicks = 0;
    button->onClick([&clicks](Widget*) { ++clicks; });
    layout->addChild(button);

    // The button spans world x 100 to 400 but the layout only 100 to 200, so x 350 is on the
    // button and outside its parent.
    _harness.tap({350.0f, 150.0f});
    EXPECT_EQ(clicks, 1);
    layout->setClipping(true);
    _harness.tap({350.0f, 150.0f});
    EXPECT_EQ(clicks, 1);
    _harness.tap({150.0f, 150.0f});
    EXPECT_EQ(clicks, 2);
}
} // namespace
