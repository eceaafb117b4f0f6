/*
 * Checks the software image and the draw list that the renderer produces from a node tree. The
 * fixture writes small pictures into an asset folder, tests hang nodes under _root, and render()
 * turns the tree into a 200 x 200 frame for a window of 100 x 100 points. Pixels are then sampled
 * by world position, while the draw list tells which node drew what and where. The tests named
 * RendererThroughTheDirector go through the harness and its director instead, to cover transitions
 * and the statistics display.
 */
#include "engine/render/Renderer.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/FrameCache.h"
#include "engine/assets/Image.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/render/PngWriter.h"
#include "engine/scene/Director.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Label.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/WebView.h"

using engine::DrawItem;
using engine::DrawKind;
using engine::HAlign;
using engine::Image;
using engine::Label;
using engine::Node;
using engine::PngWriter;
using engine::RefPtr;
using engine::Renderer;
using engine::Rgba;
using engine::Size;
using engine::Sprite;
using engine::VAlign;
using engine::Vec2;

namespace
{
// Tests that draw outlined text need this font at exactly this path.
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
// Frame pixels are twice the window's points, so every point is 2 x 2 pixels.
constexpr Size FRAME{200, 200};
constexpr Size WINDOW{100, 100};

// A plain node whose only difference is that it asks for its children to be clipped to its content
// box.
class ClipNode final : public Node
{
public:
    // The node comes back autoreleased, so it must be added to a parent before the pool is
    // drained.
    static ClipNode* create()
    {
        auto* node = new ClipNode();
        return engine::autoreleasedOrNull(node, node->init());
    }
    [[nodiscard]] bool clipsChildren() const override
    {
        return true;
    }
};

// Channels are ints rather than bytes, so they can be compared with a tolerance without wrapping
// around.
struct Pixel
{
    int _r;
    int _g;
    int _b;
    int _a;
};

// The pixel under a world point (points, y up).
Pixel at(const Image& image, float x, float y)
{
    const int px = static_cast<int>(x * 2.0f);
    // Image rows run from the top while y runs upwards, hence the flip. Point (10, 10) becomes
    // column 20 and row 180, so its index is (180 * 200 + 20) * 4 = 144080. Valid points have x
    // from 0 to below 100 and y above 0 up to 100.
    const int py = static_cast<int>((WINDOW.height - y) * 2.0f);
    const std::size_t index = (static_cast<std::size_t>(py) * image.width() + px) * 4;
    const auto& rgba = image.rgba();
    return {rgba[index], rgba[index + 1], rgba[index + 2], rgba[index + 3]};
}

// Compares red, green and blue only. The default tolerance of 2 leaves room for rounding in the
// blending.
void expectColor(const Image& image, float x, float y, Pixel expected, int tolerance = 2)
{
    const Pixel pixel = at(image, x, y);
    SCOPED_TRACE(testing::Message() << "at (" << x << ", " << y << ")");
    EXPECT_NEAR(pixel._r, expected._r, tolerance);
    EXPECT_NEAR(pixel._g, expected._g, tolerance);
    EXPECT_NEAR(pixel._b, expected._b, tolerance);
}

// Returns the first item drawn for the node, or null if it drew none. The pointer leads into the
// list, so the list must outlive it.
const DrawItem* itemFor(const std::vector<DrawItem>& list, const Node* node)
{
    for (const DrawItem& item : list)
        if (item._node == node)
            return &item;
    return nullptr;
}

class RendererTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine::setLogSink([](std::string_view, std::string_view) {});
        _assets.writePng("red.png", 10, 10, {255, 0, 0, 255});
        _assets.writePng("white.png", 10, 10, {255, 255, 255, 255});
        _assets.writeSplitPng("split.png", 10, 10, {255, 0, 0, 255}, {0, 0, 255, 255});
        // The manifest gives a size for a picture that has no file, which is what makes a sprite
        // show the placeholder.
        _assets.writeManifest(R"({ "pictures": { "art/missing.png": [20, 10] } })");
        _root = Node::create();
    }
    void TearDown() override
    {
        // The tree is released first; draining the pool then drops references that are still
        // pending, while the assets and the renderer still exist. The log stays muted until that
        // is done.
        _root = nullptr;
        engine::AutoreleasePool::instance().drain();
        engine::setLogSink({});
    }
    // The returned pointer isn't owning: the sprite lives as long as it stays in the tree.
    Sprite* addSprite(const std::string& file, Vec2 position)
    {
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(position);
        _root->addChild(sprite);
        return sprite;
    }
    engine::RenderResult render()
    {
        return _renderer.renderTree(*_root, FRAME, WINDOW);
    }

    engine::testing::AssetFolder _assets;
    RefPtr<Node> _root;
    Renderer _renderer;
};
} // namespace

TEST_F(RendererTest, drawsASmallSceneCheckedThroughItsPng)
{
    Sprite* red = addSprite("red.png", {10, 10});
    Sprite* faded = addSprite("white.png", {30, 10});
    // White at 128 of 255 over the black background leaves 128 in each channel.
    faded->setOpacity(128);
    Sprite* tinted = addSprite("white.png", {50, 10});
    tinted->setColor(engine::GREEN);
    Sprite* placeholder = addSprite("art/missing.png", {20, 40});
    Label* label = Label::createTrueType("III", DEJAVU, 20);
    label->setPosition(70, 70);
    _root->addChild(label);

    const engine::RenderResult result = render();
    // The image goes through the PNG writer and back, so the pixel checks below cover the encoder
    // as well.
    const std::vector<unsigned char> png = PngWriter::encode(result._image);
    Image image;
    ASSERT_TRUE(image.initWithData(png.data(), png.size()));
    ASSERT_EQ(image.width(), 200);
    ASSERT_EQ(image.height(), 200);

    expectColor(image, 10, 10, {255, 0, 0, 255});
    expectColor(image, 2, 2, {0, 0, 0, 255});
    expectColor(image, 30, 10, {128, 128, 128, 255});
    expectColor(image, 50, 10, {0, 255, 0, 255});
    // Translucent grey inside the placeholder, away from its outline and name.
    const Pixel grey = at(image, 12.0f, 37.0f);
    EXPECT_NEAR(grey._r, 64, 3);
    EXPECT_EQ(grey._r, grey._b);
    // The label's glyphs are white somewhere in its box and nowhere outside it.
    const engine::Rect box = label->worldBoundingBox();
    int bright = 0;
    // Half-point steps visit each pixel once along the middle line, where the upright strokes of
    // "III" are sure to be crossed.
    for (float x = box.minX(); x < box.maxX(); x += 0.5f)
        bright += at(image, x, box.midY())._r > 200 ? 1 : 0;
    EXPECT_GT(bright, 3);
    expectColor(image, box.maxX() + 2, box.midY(), {0, 0, 0, 255});

    // Items appear in drawing order, which here is the order in which the children were added.
    ASSERT_EQ(result._drawList.size(), 5u);
    EXPECT_EQ(result._drawList[0]._node, red);
    EXPECT_EQ(result._drawList[0]._kind, DrawKind::SPRITE);
    EXPECT_EQ(result._drawList[0]._content, "red.png");
    // Sprites are placed by their centre: a 10 x 10 picture at (10, 10) starts at (5, 5).
    EXPECT_EQ(result._drawList[0]._worldRect, engine::Rect(5, 5, 10, 10));
    EXPECT_EQ(result._drawList[1]._opacity, 128);
    EXPECT_EQ(result._drawList[2]._color, engine::GREEN);
    EXPECT_TRUE(result._drawList[3]._placeholder);
    EXPECT_EQ(result._drawList[3]._node, placeholder);
    EXPECT_EQ(result._drawList[3]._content, "art/missing.png");
    EXPECT_EQ(result._drawList[4]._kind, DrawKind::LABEL);
    EXPECT_EQ(result._drawList[4]._content, "III");
}

TEST_F(RendererTest, clipsChildrenOfClippingNodes)
{
    ClipNode* clip = ClipNode::create();
    clip->setContentSize(Size(10, 10));
    clip->setPosition(20, 20);
    _root->addChild(clip);
    Sprite* wide = Sprite::create("red.png");
    // Four times as wide, the sprite covers x from 5 to 45, while the clip box covers only 20 to
    // 30. The samples at 33 and 17 are therefore inside the sprite but outside the box.
    wide->setScaleX(4);
    wide->setPosition(5, 5);
    clip->addChild(wide);

    const Image image = render()._image;
    expectColor(image, 25, 25, {255, 0, 0, 255});
    expectColor(image, 33, 25, {0, 0, 0, 255});
    expectColor(image, 17, 25, {0, 0, 0, 255});
}

TEST_F(RendererTest, hiddenAndZeroScaledSubtreesDrawNothing)
{
    Sprite* hidden = addSprite("red.png", {10, 10});
    hidden->setVisible(false);
    // The child is itself visible, so it shows that hiding a node hides everything under it.
    hidden->addChild(Sprite::create("white.png"));
    addSprite("red.png", {30, 10})->setScale(0);
    // This name has neither a file nor a manifest entry, so there is no placeholder and no draw
    // item.
    Sprite* empty = addSprite("nowhere.png", {50, 10});

    const engine::RenderResult result = render();
    expectColor(result._image, 10, 10, {0, 0, 0, 255});
    expectColor(result._image, 30, 10, {0, 0, 0, 255});
    EXPECT_TRUE(result._drawList.empty());
    EXPECT_EQ(itemFor(result._drawList, empty), nullptr);
}

TEST_F(RendererTest, flipsRotatesAndDrawsInZOrder)
{
    Sprite* flipped = addSprite("split.png", {10, 10});
    // The picture is red on the left and blue on the right; mirrored, its left side at x = 7 must
    // be blue.
    flipped->setFlippedX(true);
    Sprite* turned = addSprite("split.png", {30, 10});
    turned->setRotation(90);
    Sprite* below = addSprite("red.png", {50, 10});
    Sprite* above = Sprite::create("white.png");
    above->setPosition(50, 10);
    _root->addChild(above, -1);
    // White was added at -1, below red at 0. Moving red down to -2 afterwards reverses the two, so
    // the children must be sorted again before drawing.
    below->setZOrder(-2);

    const Image image = render()._image;
    expectColor(image, 7, 10, {0, 0, 255, 255});
    expectColor(image, 13, 10, {255, 0, 0, 255});
    // A quarter turn clockwise brings the left half to the top.
    expectColor(image, 30, 13, {255, 0, 0, 255});
    expectColor(image, 30, 7, {0, 0, 255, 255});
    expectColor(image, 50, 10, {255, 255, 255, 255});
}

TEST_F(RendererTest, sheetFramesHonourRotationAndTrimming)
{
    // Texture 10 x 20: the top half red, the bottom half blue; the frame is a
    // 20 x 10 picture stored a quarter turn clockwise, trimmed inside 24 x 14.
    std::vector<unsigned char> rgba;
    // Columns 0 to 4 are red and 5 to 9 blue, in all 20 rows.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 10; ++x)
            rgba.insert(rgba.end(), {static_cast<unsigned char>(x < 5 ? 255 : 0), 0,
                                     static_cast<unsigned char>(x < 5 ? 0 : 255), 255});
    Image sheet;
    ASSERT_TRUE(sheet.initWithRgba(10, 20, std::move(rgba)));
    ASSERT_TRUE(PngWriter::write(sheet, _assets.root() + "sheet.png"));
    // The frame size is given as the upright 20 x 10, though it takes up 10 x 20 in the texture.
    // The 24 x 14 source size with no offset leaves (24 - 20) / 2 = 2 points empty on each side.
    _assets.writeText("sheet.plist",
                      "<plist><dict><key>frames</key><dict><key>turned.png</key><dict>"
                      "<key>frame</key><string>{{0,0},{20,10}}</string><key>rotated</key><true/>"
                      "<key>offset</key><string>{0,0}</string>"
                      "<key>sourceSize</key><string>{24,14}</string></dict></dict></dict></plist>");
    ASSERT_TRUE(engine::FrameCache::instance().addSheet("sheet.plist"));
    Sprite* sprite = Sprite::createWithFrameName("turned.png");
    sprite->setPosition(50, 50);
    _root->addChild(sprite);

    const Image image = render()._image;
    // Stored clockwise, so the texture's right (blue) column is the picture's top.
    expectColor(image, 50, 53, {0, 0, 255, 255});
    // Around (50, 50) the drawn part covers x 40 to 60 and y 45 to 55, and the full source box 38
    // to 62 and 43 to 57. The last two samples, at y = 56 and x = 39, fall between the two.
    expectColor(image, 50, 47, {255, 0, 0, 255});
    // The 2-point trim margin stays empty.
    expectColor(image, 50, 56, {0, 0, 0, 255});
    expectColor(image, 39, 50, {0, 0, 0, 255});
}

TEST_F(RendererTest, opacityAndColourCascadeFromParents)
{
    Node* group = Node::create();
    group->setOpacity(128);
    group->setOpacityCascades(true);
    group->setColor(engine::RED);
    group->setColorCascades(true);
    _root->addChild(group);
    // The sprite is white and keeps its own full opacity, so the expected half-strength red can
    // only come from the group.
    Sprite* sprite = Sprite::create("white.png");
    sprite->setPosition(10, 10);
    group->addChild(sprite);

    const Image image = render()._image;
    expectColor(image, 10, 10, {128, 0, 0, 255});
}

TEST_F(RendererTest, progressBarDrawsTheCoveredPart)
{
    engine::ProgressBar* bar = engine::ProgressBar::create(Sprite::create("white.png"));
    bar->setPosition(20, 20);
    // 40 percent of the 10-point width shows x from 15 to 19, so x = 16 is lit and x = 20 is
    // already dark.
    bar->setPercentage(40);
    _root->addChild(bar);
    engine::ProgressBar* rising = engine::ProgressBar::create(Sprite::create("red.png"));
    rising->setPosition(50, 20);
    rising->setBarOrigin(Vec2(0.5f, 1.0f));
    rising->setBarAxes(Vec2(0, 1));
    // Values above 100 are clamped, so this bar is drawn whole.
    rising->setPercentage(150);
    _root->addChild(rising);
    EXPECT_FLOAT_EQ(rising->percentage(), 100.0f);

    const engine::RenderResult result = render();
    expectColor(result._image, 16, 20, {255, 255, 255, 255});
    expectColor(result._image, 20, 20, {0, 0, 0, 255});
    expectColor(result._image, 50, 24, {255, 0, 0, 255});
    // The item belongs to the bar, not to the sprite inside it, and its rectangle is the visible
    // part only.
    const DrawItem* item = itemFor(result._drawList, bar);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->_kind, DrawKind::PROGRESS_BAR);
    EXPECT_EQ(item->_worldRect, engine::Rect(15, 15, 4, 10));
}

TEST_F(RendererTest, lettersDrawInTheirOwnColours)
{
    // Two equal letters put the middle of the box between them, so each half can be counted on its
    // own.
    Label* label = Label::createTrueType("MM", DEJAVU, 30);
    label->setPosition(50, 50);
    label->setColor(engine::GREEN);
    _root->addChild(label);
    label->letter(0)->setColor(engine::RED);
    // Only the second letter disappears; the label itself keeps its opacity.
    label->letter(1)->setOpacity(0);

    const Image image = render()._image;
    const engine::Rect box = label->worldBoundingBox();
    int redLeft = 0;
    int litRight = 0;
    for (float y = box.minY(); y < box.maxY(); y += 0.5f)
        for (float x = box.minX(); x < box.maxX(); x += 0.5f)
        {
            const Pixel pixel = at(image, x, y);
            const bool left = x < box.midX();
            // The own colour replaces the label's green rather than multiplying it.
            redLeft += left && pixel._r > 200 && pixel._g < 50 ? 1 : 0;
            litRight += !left && (pixel._r > 20 || pixel._g > 20) ? 1 : 0;
        }
    EXPECT_GT(redLeft, 20);
    EXPECT_EQ(litRight, 0);
}

TEST_F(RendererTest, atlasLabelsDrawTheirCells)
{
    // Two 5-point cells: '0' red, '1' blue.
    _assets.writeSplitPng("digits.png", 10, 10, {255, 0, 0, 255}, {0, 0, 255, 255});
    // A cell is chosen by the distance from the first character '0', so '1' takes the second, blue
    // cell. The label is 10 points wide around x = 50, with '1' on 45 to 50 and '0' on 50 to 55.
    Label* label = Label::createAtlas("10", "digits.png", 5, 10, '0');
    label->setPosition(50, 50);
    _root->addChild(label);

    const engine::RenderResult result = render();
    expectColor(result._image, 48, 50, {0, 0, 255, 255});
    expectColor(result._image, 52, 50, {255, 0, 0, 255});
    ASSERT_EQ(result._drawList.size(), 1u);
    EXPECT_EQ(result._drawList[0]._content, "10");
}

TEST(RendererThroughTheDirector, drawsTheRunningSceneAndEachHalfOfAFade)
{
    engine::testing::HarnessOptions options;
    // The same frame and window sizes as in the fixture, because at() relies on two pixels per
    // point and a height of 100.
    options._frame = Size(200, 200);
    options._design = Size(100, 100);
    engine::testing::Harness harness(options);
    engine::testing::AssetFolder assets;
    assets.writePng("red.png", 10, 10, {255, 0, 0, 255});
    assets.writePng("white.png", 10, 10, {255, 255, 255, 255});
    auto sceneShowing = [](const char* file)
    {
        engine::Scene* scene = engine::Scene::create();
        Sprite* sprite = Sprite::create(file);
        sprite->setPosition(50, 50);
        // Ten times 10 points fills the whole window.
        sprite->setScale(10);
        scene->addChild(sprite);
        return scene;
    };
    harness.runScene(sceneShowing("red.png"));
    engine::RenderResult before = harness.render();
    ASSERT_EQ(before._image.width(), 200);
    expectColor(before._image, 50, 50, {255, 0, 0, 255});
    ASSERT_EQ(before._drawList.size(), 1u);

    harness.director().replaceScene(
        engine::FadeTransition::create(1.0f, sceneShowing("white.png")));
    harness.step(0.25f);
    harness.step(0.25f);
    const engine::FadeTransition* fade = harness.director().transition();
    ASSERT_NE(fade, nullptr);
    // The expected colour is taken from the overlay's current opacity instead of being worked out
    // from the elapsed time. An overlay at 100 would leave 255 - 100 = 155 of the red scene
    // beneath it.
    const int firstHalf = 255 - fade->overlayOpacity();
    expectColor(harness.render()._image, 50, 50, {firstHalf, 0, 0, 255}, 3);

    harness.step(0.5f);
    ASSERT_NE(harness.director().transition(), nullptr);
    // By now the incoming white scene is under the overlay, so the three channels fade together.
    const int secondHalf = 255 - harness.director().transition()->overlayOpacity();
    expectColor(harness.render()._image, 50, 50, {secondHalf, secondHalf, secondHalf, 255}, 3);

    // The steps add up to two seconds, well past the one-second fade, so the transition must be
    // gone and white shown at full strength.
    harness.stepFrames(4, 0.25f);
    EXPECT_EQ(harness.director().transition(), nullptr);
    expectColor(harness.render()._image, 50, 50, {255, 255, 255, 255});
}

TEST(RendererThroughTheDirector, statsShowAtTheBottomLeftOnlyWhenAsked)
{
    engine::testing::HarnessOptions options;
    options._frame = Size(200, 200);
    options._design = Size(100, 100);
    engine::testing::Harness harness(options);
    harness.runScene(engine::Scene::create());
    auto litPixels = [&harness]
    {
        const Image image = harness.render()._image;
        int lit = 0;
        // Both coordinates start at half a point because y = 0 would map to row 200, one past the
        // last row.
        for (float x = 0.5f; x < 40.0f; x += 0.5f)
            for (float y = 0.5f; y < 8.0f; y += 0.5f)
                lit += at(image, x, y)._r > 128 ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(litPixels(), 0);
    // Each call of litPixels renders again, so the switch must take effect on the next frame.
    harness.director().setShowStats(true);
    EXPECT_GT(litPixels(), 10);
}

TEST_F(RendererTest, textIsAlignedInsideTheDimensions)
{
    struct Case
    {
        HAlign _h;
        VAlign _v;
        float _x; // expected centre of the lit pixels, as a fraction of the box
        float _y; // from the bottom
    };
    // The box spans x 10 to 90 and y 30 to 70, so the first case expects the lit pixels to centre
    // near x = 10 + 0.1 * 80 = 18 and y = 30 + 0.75 * 40 = 60.
    const Case cases[] = {
        {HAlign::LEFT, VAlign::TOP, 0.1f, 0.75f},
        {HAlign::CENTER, VAlign::CENTER, 0.5f, 0.5f},
        {HAlign::RIGHT, VAlign::BOTTOM, 0.9f, 0.25f},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(static_cast<int>(test._h));
        // The previous label has to go, or its pixels would shift the average of this case.
        _root->removeAllChildren();
        Label* label = Label::createTrueType("II", DEJAVU, 12, Size(80, 40), test._h, test._v);
        label->setPosition(50, 50);
        _root->addChild(label);
        const Image image = render()._image;
        const engine::Rect box = label->worldBoundingBox();
        float sumX = 0.0f;
        float sumY = 0.0f;
        int lit = 0;
        for (float y = box.minY(); y < box.maxY(); y += 0.5f)
            for (float x = box.minX(); x < box.maxX(); x += 0.5f)
                if (at(image, x, y)._r > 128)
                {
                    sumX += x;
                    sumY += y;
                    ++lit;
                }
        // Without any lit pixel the averages below would divide by zero.
        ASSERT_GT(lit, 0);
        EXPECT_NEAR((sumX / lit - box.minX()) / box.size.width, test._x, 0.1f);
        EXPECT_NEAR((sumY / lit - box.minY()) / box.size.height, test._y, 0.15f);
    }
}

TEST_F(RendererTest, effectsDrawAroundTheGlyphs)
{
    Label* outlined = Label::createTrueType("H", DEJAVU, 30);
    outlined->enableOutline({255, 0, 0, 255}, 3);
    outlined->setPosition(25, 50);
    _root->addChild(outlined);
    Label* shadowed = Label::createTrueType("H", DEJAVU, 30);
    // The shadow is blue, without blur, and moved 3 points right and 3 down, so it shows beside
    // the white glyph.
    shadowed->enableShadow({0, 0, 255, 255}, Vec2(3, -3), 0);
    shadowed->setPosition(75, 50);
    _root->addChild(shadowed);

    const Image image = render()._image;
    auto count = [&image](const engine::Rect& box, auto&& test)
    {
        int found = 0;
        // The scan reaches 4 points past the box, enough to take in the 3-point outline or shadow
        // offset.
        for (float y = box.minY() - 4; y < box.maxY() + 4; y += 0.5f)
            for (float x = box.minX() - 4; x < box.maxX() + 4; x += 0.5f)
                found += test(at(image, x, y)) ? 1 : 0;
        return found;
    };
    // These limits accept only nearly pure colours, which leaves out blended edge pixels.
    auto red = [](Pixel p) { return p._r > 200 && p._g < 60 && p._b < 60; };
    auto blue = [](Pixel p) { return p._b > 200 && p._r < 60 && p._g < 60; };
    auto white = [](Pixel p) { return p._r > 200 && p._g > 200 && p._b > 200; };
    EXPECT_GT(count(outlined->worldBoundingBox(), red), 30);
    EXPECT_GT(count(outlined->worldBoundingBox(), white), 30);
    EXPECT_GT(count(shadowed->worldBoundingBox(), blue), 30);
    EXPECT_GT(count(shadowed->worldBoundingBox(), white), 30);
    // The labels stand 50 points apart, so red here would mean the first label's outline had
    // leaked into the second.
    EXPECT_EQ(count(shadowed->worldBoundingBox(), red), 0);
}

TEST_F(RendererTest, webViewsCoverEverythingElseEvenInsideAClippingParent)
{
    ClipNode* clip = ClipNode::create();
    clip->setContentSize(Size(10, 10));
    clip->setPosition(20, 20);
    _root->addChild(clip);
    engine::ui::WebView* web = engine::ui::WebView::create();
    web->setContentSize(Size(30, 30));
    // In the world the web view covers 10 to 40 on both axes, far beyond the clip box of 20 to 30.
    web->setPosition(5, 5);
    clip->addChild(web);
    Sprite* above = addSprite("red.png", {25, 25});
    // Enlarged to 40 points, the red sprite covers 5 to 45 and lies under both sample points. It
    // comes after the clip node, so normal order would paint it over the web view.
    above->setScale(4);
    _root->addChild(Sprite::create("white.png"), 5);

    const engine::RenderResult result = render();
    ASSERT_FALSE(result._drawList.empty());
    EXPECT_EQ(result._drawList.back()._node, web);
    // The translucent web-view box over the red sprite, beyond the clip too.
    for (const Vec2 point : {Vec2(25, 25), Vec2(12, 12)})
    {
        const Pixel pixel = at(result._image, point.x, point.y);
        SCOPED_TRACE(testing::Message() << "at (" << point.x << ", " << point.y << ")");
        // The red sprite has no green or blue of its own, so an equal amount of both must come
        // from the box drawn over it.
        EXPECT_GT(pixel._g, 30);
        EXPECT_EQ(pixel._g, pixel._b);
    }
}

TEST_F(RendererTest, aliasedTexturesScaleUpWithHardEdgesAndSmoothOnesBlend)
{
    Sprite* sprite = addSprite("split.png", {50, 50});
    // Each texel now covers 4 points, or 8 pixels, and the colour boundary stays at x = 50.
    sprite->setScale(4);
    // Half a pixel left of the texture's colour boundary.
    ASSERT_FALSE(sprite->texture()->isAliased());
    const Pixel smooth = at(render()._image, 49.75f, 50);
    EXPECT_GT(smooth._r, 60);
    EXPECT_GT(smooth._b, 60);

    sprite->texture()->setAliased();
    // The same texture object is switched between renders, so the filter must be read anew each
    // time. With hard edges the sample belongs wholly to the red texel.
    expectColor(render()._image, 49.75f, 50, {255, 0, 0, 255});
    sprite->texture()->setAntialiased();
    EXPECT_GT(at(render()._image, 49.75f, 50)._b, 60);
}

TEST_F(RendererTest, progressBarGrowsFromItsOriginAndPassesItsColourToTheSprite)
{
    engine::ProgressBar* falling = engine::ProgressBar::create(Sprite::create("white.png"));
    falling->setPosition(20, 20);
    falling->setBarOrigin(Vec2(0.5f, 1.0f));
    // Axes (0, 1) let only the height follow the percentage, and the origin at y = 1 holds the top
    // edge in place, so the bar grows downwards.
    falling->setBarAxes(Vec2(0, 1));
    falling->setPercentage(50);
    falling->setColor(engine::RED);
    falling->setOpacity(128);
    _root->addChild(falling);

    const engine::RenderResult result = render();
    // The top half of the 10 x 10 box (15..25) shows, in half-strength red.
    expectColor(result._image, 20, 23, {128, 0, 0, 255}, 3);
    expectColor(result._image, 20, 17, {0, 0, 0, 255});
    const DrawItem* item = itemFor(result._drawList, falling);
    ASSERT_NE(item, nullptr);
    // Half of the 10-point height, measured from the top edge at 25, leaves y from 20 to 25.
    EXPECT_EQ(item->_worldRect, engine::Rect(15, 20, 10, 5));
    EXPECT_EQ(item->_color, engine::RED);
    EXPECT_EQ(item->_opacity, 128);
}
