/*
 * Checks a node that shows a large number as groups of digits with a unit picture between them and
 * a tail at the end. The fixture writes a digit atlas and registers unit pictures of different
 * widths; row then turns the visible parts into one string, so a single comparison covers texts,
 * pictures and positions. The anchor picks the direction: at 0 the row starts at the node's
 * origin, at 1 it ends there. The unit system is shared by all numbers, so tests that change it
 * rely on the destructor to set it back.
 */
#include "core/widgets/TrillionNumberNode.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "core/TrillionNumber.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Format.h"
#include "engine/render/PngWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"
#include "tests/core/widgets/WidgetRender.h"

using engine::Sprite;
using engine::Vec2;

namespace
{
// The atlas has 15 cells of 16 × 20, so a label is 16 points wide per digit.
constexpr const char* ATLAS = "digits.png";
constexpr const char* UNIT_FORMAT = "unit_%02d.png";
constexpr int UNIT_FRAMES = 12;
constexpr float TAIL_WIDTH = 20.0f;

// Unit picture n is 12 + n points wide, so a part placed after the wrong
// picture shows in its x.
float unitWidth(int index)
{
    return 12.0f + static_cast<float>(index);
}

class TrillionNumberNodeTest : public ::testing::Test
{
protected:
    TrillionNumberNodeTest()
    {
        _assets.writePng(ATLAS, 16 * 15, 20, {250, 210, 60, 255});
        _assets.writePng("tail.png", static_cast<int>(TAIL_WIDTH), 20, {240, 240, 240, 255});
        for (int i = 0; i < UNIT_FRAMES; ++i)
        {
            const std::string file = engine::format("unit_file_%02d.png", i);
            _assets.writePng(file, static_cast<int>(unitWidth(i)), 20,
                             {60, static_cast<std::uint8_t>(80 + 14 * i), 220, 255});
            // The frames are registered under names that differ from the files, so the names that
            // row prints can only come from the frame cache.
            engine::FrameCache::instance().addFrame(
                engine::PictureFrame::createWithTexture(
                    engine::TextureCache::instance().addImage(file)),
                engine::format(UNIT_FORMAT, i));
        }
    }
    ~TrillionNumberNodeTest() override
    {
        engine::AutoreleasePool::instance().drain();
        // The unit system outlives a test. Tests that never set it expect groups of three, such as
        // 12 and 345, and would fail after a Japanese case without this reset.
        TrillionNumber::init(UnitSeparatorType::English);
    }

    static TrillionNumberNode* make(int slots, float anchorX)
    {
        TrillionNumberNode* node = TrillionNumberNode::create(slots, false, ATLAS, UNIT_FORMAT,
                                                              Sprite::create("tail.png"));
        EXPECT_NE(node, nullptr);
        // The anchor is set before any number is shown, so the first layout already runs in the
        // wanted direction.
        node->setAnchorPoint(Vec2(anchorX, 0.0f));
        return node;
    }

    // The visible parts in slot order: "L<slot>:<text>@<x>", "U<slot>:<frame>@<x>", then
    // the tail "T@<x>".
    static std::string row(const TrillionNumberNode& node)
    {
        // Whole numbers print without a decimal point, so the expected strings can say "@16".
        // Label i and unit i belong to the same slot, and both lists are read with one index.
        std::ostringstream out;
        for (std::size_t i = 0; i < node.digitLabels().size(); ++i)
        {
            const engine::Label* label = node.digitLabels()[i];
            const Sprite* unit = node.unitSprites()[i];
            if (label->isVisible())
                out << 'L' << i << ':' << label->string() << '@' << label->positionX() << ' ';
            if (unit->isVisible())
                out << 'U' << i << ':' << unit->pictureName() << '@' << unit->positionX() << ' ';
        }
        out << "T@" << node.tail()->positionX();
        return out.str();
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(TrillionNumberNodeTest, laysOutOneTwoAndThreeGroupsInBothUnitSystemsAndDirections)
{
    // For "12345" from the left, "12" takes 32, the unit starts at 32 and is 12 wide, "345" starts
    // at 44 and the tail at 44 + 48 = 92. From the right each x is a right edge: the tail ends at
    // 0, "345" at −20, the unit at −68 and "12" at −80. Japanese groups hold four digits, so 1234
    // is one group there and two in English. In 5000123 the empty group leaves a gap of 29 points,
    // from 29 to 58, only in the left-to-right row.
    const struct
    {
        UnitSeparatorType _units;
        int _slots;
        const char* _value;
        float _anchorX;
        const char* _row;
    } cases[] = {
        {UnitSeparatorType::English, 2, "0", 0, "L0:0@0 T@16"},
        {UnitSeparatorType::English, 2, "0", 1, "L0:0@-20 T@0"},
        {UnitSeparatorType::English, 2, "7", 0, "L0:7@0 T@16"},
        {UnitSeparatorType::English, 2, "7", 1, "L0:7@-20 T@0"},
        {UnitSeparatorType::English, 2, "12345", 0, "L0:12@0 U0:unit_00.png@32 L1:345@44 T@92"},
        {UnitSeparatorType::English, 2, "12345", 1, "L0:12@-80 U0:unit_00.png@-68 L1:345@-20 T@0"},
        {UnitSeparatorType::English, 3, "1234567", 0,
         "L0:1@0 U0:unit_01.png@16 L1:234@29 U1:unit_00.png@77 L2:567@89 T@137"},
        {UnitSeparatorType::English, 3, "1234567", 1,
         "L0:1@-141 U0:unit_01.png@-128 L1:234@-80 U1:unit_00.png@-68 L2:567@-20 T@0"},
        // A zero middle group keeps its width in the left-to-right row and is
        // skipped in the right-to-left one.
        {UnitSeparatorType::English, 3, "5000123", 0, "L0:5@0 U0:unit_01.png@16 L2:123@58 T@106"},
        {UnitSeparatorType::English, 3, "5000123", 1, "L0:5@-81 U0:unit_01.png@-68 L2:123@-20 T@0"},
        // Only the highest groups show: two slots of a three-group number.
        {UnitSeparatorType::English, 2, "1234567", 0,
         "L0:1@0 U0:unit_01.png@16 L1:234@29 U1:unit_00.png@77 T@89"},
        {UnitSeparatorType::Japanese, 2, "1234", 0, "L0:1234@0 T@64"},
        {UnitSeparatorType::Japanese, 2, "1234", 1, "L0:1234@-20 T@0"},
        {UnitSeparatorType::English, 2, "1234", 0, "L0:1@0 U0:unit_00.png@16 L1:234@28 T@76"},
        {UnitSeparatorType::Japanese, 2, "123456", 0, "L0:12@0 U0:unit_00.png@32 L1:3456@44 T@108"},
        {UnitSeparatorType::Japanese, 2, "123456", 1,
         "L0:12@-96 U0:unit_00.png@-84 L1:3456@-20 T@0"},
        {UnitSeparatorType::Japanese, 3, "123456789", 0,
         "L0:1@0 U0:unit_01.png@16 L1:2345@29 U1:unit_00.png@93 L2:6789@105 T@169"},
        {UnitSeparatorType::Japanese, 3, "123456789", 1,
         "L0:1@-173 U0:unit_01.png@-160 L1:2345@-96 U1:unit_00.png@-84 L2:6789@-20 T@0"},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase._value);
        SCOPED_TRACE(testCase._anchorX);
        // Must come before the number is made and laid out, as it decides how many digits make a
        // group.
        TrillionNumber::init(testCase._units);
        TrillionNumberNode* node = make(testCase._slots, testCase._anchorX);
        node->updateTrillion(TrillionNumber(std::string_view(testCase._value)));
        EXPECT_EQ(row(*node), testCase._row);
        for (std::size_t i = 0; i < node->digitLabels().size(); ++i)
        {
            // The children get the node's anchor too, hidden ones included, so that an x means the
            // left edge in one direction and the right edge in the other.
            EXPECT_EQ(node->digitLabels()[i]->anchorPoint(), Vec2(testCase._anchorX, 0.0f));
            EXPECT_EQ(node->unitSprites()[i]->anchorPoint(), Vec2(testCase._anchorX, 0.0f));
        }
        EXPECT_EQ(node->tail()->anchorPoint(), Vec2(testCase._anchorX, 0.0f));
        // Stops here when there is no texture, as the next line reads through the pointer.
        ASSERT_NE(node->digitLabels()[0]->texture(), nullptr);
        EXPECT_TRUE(node->digitLabels()[0]->texture()->isAliased());
    }
}

TEST_F(TrillionNumberNodeTest, aSmallerNumberHidesTheGroupsItNoLongerHas)
{
    TrillionNumberNode* node = make(2, 0);
    // Fills both slots and both units first, so the zero has something to hide. The tail has to
    // move back as well, from 89 to 16.
    node->updateTrillion(TrillionNumber(1234567L));
    node->updateTrillion(TrillionNumber(0L));
    EXPECT_EQ(row(*node), "L0:0@0 T@16");
    EXPECT_FALSE(node->digitLabels()[1]->isVisible());
    EXPECT_FALSE(node->unitSprites()[0]->isVisible());
}

TEST_F(TrillionNumberNodeTest, anchorIsZeroOrOneAcrossAndAlwaysZeroUp)
{
    // Across, only a full 1 is kept as 1. There is no rounding: 0.999 becomes 0, just as 0.5 does.
    // The upward value is dropped whatever it is.
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.5f, 0.5f}, {0.0f, 0.0f}},
        {{1.0f, 0.7f}, {1.0f, 0.0f}},
        {{0.0f, 1.0f}, {0.0f, 0.0f}},
        {{0.999f, 0.0f}, {0.0f, 0.0f}},
    };
    for (const auto& [given, kept] : cases)
    {
        TrillionNumberNode* node = make(2, 0);
        node->setAnchorPoint(given);
        EXPECT_EQ(node->anchorPoint(), kept);
    }
}

TEST_F(TrillionNumberNodeTest, contentSizeCountsHiddenPartsToo)
{
    TrillionNumberNode* node = make(2, 0);
    node->updateTrillion(TrillionNumber(12345L));
    // "12" and "345" (16 each per digit), units 0 and 1, the tail.
    const float width = 32 + 48 + unitWidth(0) + unitWidth(1) + TAIL_WIDTH;
    // The sum is 32 + 48 + 12 + 13 + 20 = 125, while the visible row is only 112 wide. The 13
    // points of difference are the hidden second unit, so this size must not be used to find where
    // the row ends.
    EXPECT_FLOAT_EQ(node->contentSize().width, width);
    EXPECT_FLOAT_EQ(node->contentSize().height, 20.0f);
}

TEST_F(TrillionNumberNodeTest, theRowStartsOrEndsAtTheNodesPositionOnScreen)
{
    engine::Scene* scene = engine::Scene::create();
    _harness.runScene(scene);
    TrillionNumberNode* right = make(2, 1);
    right->setPosition(500, 300);
    right->updateTrillion(TrillionNumber(12345L));
    TrillionNumberNode* left = make(3, 0);
    left->setPosition(100, 600);
    left->updateTrillion(TrillionNumber(5000123L));
    scene->addChild(right);
    scene->addChild(left);

    // With anchor 1 the tail's right edge meets the node's x, and the row reaches back 32 + 12 +
    // 48 + 20 = 112 points from there.
    EXPECT_FLOAT_EQ(_harness.worldBox(right->tail()).maxX(), 500.0f);
    EXPECT_FLOAT_EQ(_harness.worldBox(right->digitLabels()[0]).minX(), 500.0f - 112.0f);
    EXPECT_FLOAT_EQ(_harness.worldBox(left->digitLabels()[0]).minX(), 100.0f);
    // The left-to-right row keeps the gap of the zero group, which puts the tail at 106 within the
    // node and at 206 on screen.
    EXPECT_FLOAT_EQ(_harness.worldBox(left->tail()).minX(), 206.0f);
    EXPECT_FLOAT_EQ(_harness.worldBox(left->tail()).minY(), 600.0f);
}

TEST_F(TrillionNumberNodeTest, rendersWithGlyphDigitsForALook)
{
    // A readable atlas: the cell characters drawn in a monospaced font whose
    // advance at this size is about one 16-point cell.
    engine::Label* glyphs = engine::Label::createTrueType(
        ",-./0123456789:", "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 26.5f);
    glyphs->setAnchorPoint(Vec2(0.0f, 0.0f));
    glyphs->setPosition(0.0f, -4.0f);
    engine::Renderer renderer;
    const engine::Size cells(16 * 15, 20);
    const engine::RenderResult atlas = renderer.renderTree(*glyphs, cells, cells);
    // The file must exist before the nodes below load it by name, so a failed write ends the test.
    ASSERT_TRUE(engine::PngWriter::write(atlas._image, _assets.root() + "glyphs.png"));

    engine::Scene* scene = engine::Scene::create();
    _harness.runScene(scene);
    const struct
    {
        UnitSeparatorType _units;
        int _slots;
        const char* _value;
        float _anchorX;
        Vec2 _position;
    } rows[] = {
        {UnitSeparatorType::English, 3, "1234567", 0, {40, 800}},
        {UnitSeparatorType::English, 3, "5000123", 0, {40, 700}},
        {UnitSeparatorType::English, 3, "5000123", 1, {600, 600}},
        {UnitSeparatorType::English, 2, "0", 1, {600, 500}},
    };
    // Within this loop the name row means the table entry and hides the fixture's function of that
    // name.
    for (const auto& row : rows)
    {
        TrillionNumber::init(row._units);
        TrillionNumberNode* node = TrillionNumberNode::create(
            row._slots, false, "glyphs.png", UNIT_FORMAT, Sprite::create("tail.png"));
        node->setAnchorPoint(Vec2(row._anchorX, 0.0f));
        node->updateTrillion(TrillionNumber(std::string_view(row._value)));
        node->setPosition(row._position);
        scene->addChild(node);
    }
    // Nothing here compares pixels; the picture is written for a person to look at.
    _harness.step();
    writeWidgetRender(_harness, "TrillionNumberNode");
}

TEST_F(TrillionNumberNodeTest, aMissingTailIsAnEmptyPicture)
{
    TrillionNumberNode* node = TrillionNumberNode::create(2, true, ATLAS, UNIT_FORMAT, nullptr);
    ASSERT_NE(node, nullptr);
    // A null tail is replaced by a sprite of the node's own, so code that reads tail() gets an
    // object in this case as well.
    ASSERT_NE(node->tail(), nullptr);
    node->setAnchorPoint(Vec2(1.0f, 0.0f));
    node->updateTrillion(TrillionNumber(12345L));
    EXPECT_EQ(row(*node), "L0:12@-60 U0:unit_00.png@-48 L1:345@0 T@0");
}
