/*
 * Checks which picture a menu item shows in its normal, selected and disabled states, and how the
 * pictures set its size and its touch area. The fixture writes small PNG files of known sizes into
 * an asset folder before each test, and the items load them by name. Size and state are read from
 * the item directly, while taps go through the harness to a menu in the running scene.
 */
#include "engine/scene/ImageMenuItem.h"

#include <gtest/gtest.h>

#include "engine/assets/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::ImageMenuItem;
using engine::MenuItem;
using engine::Size;
using engine::Sprite;
using engine::SpriteMenuItem;

namespace
{
class ImageMenuItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The pressed picture is larger than the normal one, so a box that followed the shown
        // picture would change from 40 × 20 to 44 × 22 on selection.
        _assets.writePng("normal.png", 40, 20, {255, 255, 255, 255});
        _assets.writePng("pressed.png", 44, 22, {255, 0, 0, 255});
        _assets.writePng("off.png", 40, 20, {90, 90, 90, 255});
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(ImageMenuItemTest, statesShowTheirOwnPictureOrTheNormalOne)
{
    ImageMenuItem* item = ImageMenuItem::create("normal.png", "pressed.png", "off.png", nullptr);
    EXPECT_EQ(item->contentSize(), Size(40, 20));
    // The state pictures do not count as children of the item.
    EXPECT_EQ(item->childCount(), 0);
    EXPECT_EQ(item->shownImage(), item->normalImage());
    item->selected();
    EXPECT_EQ(item->shownImage(), item->selectedImage());
    EXPECT_TRUE(item->selectedImage()->isVisible());
    EXPECT_FALSE(item->normalImage()->isVisible());
    // The box stays the normal picture's.
    EXPECT_EQ(item->contentSize(), Size(40, 20));
    item->unselected();
    item->setEnabled(false);
    EXPECT_EQ(item->shownImage(), item->disabledImage());

    // An empty name leaves that state without a picture. The third argument is the callback here,
    // so this item has no disabled picture either, and both states fall back to the normal one.
    ImageMenuItem* plain = ImageMenuItem::create("normal.png", "", nullptr);
    EXPECT_EQ(plain->selectedImage(), nullptr);
    plain->selected();
    EXPECT_EQ(plain->shownImage(), plain->normalImage());
    plain->setEnabled(false);
    EXPECT_EQ(plain->shownImage(), plain->normalImage());
}

TEST_F(ImageMenuItemTest, withoutAPictureItIsEmptyAndNeverHit)
{
    int taps = 0;
    ImageMenuItem* item = ImageMenuItem::create("", "", [&taps](MenuItem*) { ++taps; });
    EXPECT_EQ(item->contentSize(), Size(0, 0));
    EXPECT_EQ(item->shownImage(), nullptr);
    engine::Scene* scene = engine::Scene::create();
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    item->setPosition(0, 0);
    scene->addChild(menu);
    _harness.runScene(scene);
    // The tap lands exactly on the item's own origin, so a miss is due to the empty box and not to
    // the position.
    _harness.tap(item->localToWorld(engine::Vec2()));
    EXPECT_EQ(taps, 0);
}

TEST_F(ImageMenuItemTest, aMenuTapActivatesThePicturedItem)
{
    int taps = 0;
    ImageMenuItem* item =
        ImageMenuItem::create("normal.png", "pressed.png", [&taps](MenuItem*) { ++taps; });
    item->setScaleX(2);
    engine::Scene* scene = engine::Scene::create();
    // The trailing nullptr ends the list of items.
    engine::Menu* menu = engine::Menu::create(item, nullptr);
    scene->addChild(menu);
    _harness.runScene(scene);
    const engine::Rect box = item->worldBoundingBox();
    EXPECT_FLOAT_EQ(box.size.width, 80.0f);
    EXPECT_FLOAT_EQ(box.size.height, 20.0f);
    // The doubled width gives a box of 80 × 20. A point 2 units inside its right edge lies beyond
    // the unscaled 40-unit picture, so the touch hits only if the hit test counts the scale.
    _harness.touchDown(engine::Vec2(box.maxX() - 2, box.midY()));
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->shownImage(), item->selectedImage());
    _harness.touchUp(engine::Vec2(box.maxX() - 2, box.midY()));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(item->shownImage(), item->normalImage());
}

TEST_F(ImageMenuItemTest, framesAndSpritesReplacePictures)
{
    _assets.writeText("s.plist", "<plist><dict><key>frames</key><dict><key>f.png</key><dict>"
                                 "<key>frame</key><string>{{0,0},{12,8}}</string></dict></dict>"
                                 "</dict></plist>");
    // Asserted because the frame lookup below needs the sheet to be loaded. Its single frame,
    // f.png, measures 12 × 8.
    ASSERT_TRUE(engine::FrameCache::instance().addSheet("s.plist"));
    ImageMenuItem* item = ImageMenuItem::create("normal.png", "", nullptr);
    item->setNormalFrame(engine::FrameCache::instance().frame("f.png"));
    EXPECT_EQ(item->contentSize(), Size(12, 8));
    // Taking the normal frame away also takes the size away, leaving the item as empty as one
    // created without pictures.
    item->setNormalFrame(nullptr);
    EXPECT_EQ(item->contentSize(), Size(0, 0));

    SpriteMenuItem* sprites =
        SpriteMenuItem::create(Sprite::create("off.png"), nullptr, nullptr, nullptr);
    EXPECT_EQ(sprites->contentSize(), Size(40, 20));
    sprites->setSelectedImage(Sprite::create("pressed.png"));
    sprites->selected();
    EXPECT_EQ(sprites->shownImage(), sprites->selectedImage());
}
