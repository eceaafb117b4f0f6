/*
 * Checks the functions that fill and place a row of digit labels, unit sprites and an optional
 * tail owned by the caller. show decides the texts and which parts are visible; the two layout
 * functions then set positions from the widths, so they have to run after show. One works
 * rightwards from label 0, the other leftwards from the tail, and each takes its height from the
 * part it starts at.
 */
#include "core/widgets/TrillionLayout.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::Label;
using engine::Sprite;

namespace
{
// Parts a caller has already placed: the rows start from label 0 or end at
// the tail where the caller put them.
class TrillionLayoutTest : public ::testing::Test
{
protected:
    TrillionLayoutTest()
    {
        _assets.writePng("digits.png", 16 * 15, 20, {255, 255, 255, 255});
        _assets.writePng("tail.png", 30, 20, {255, 255, 255, 255});
        for (std::size_t i = 0; i < _labels.size(); ++i)
        {
            // The atlas is 15 cells of 16 × 20 starting at ','. In character order '0' is the
            // fifth cell and '9' the fourteenth, so each digit adds 16 points to a label's width.
            _labels[i] = Label::createAtlas("0", "digits.png", 16, 20, ',');
            _units[i] = Sprite::create();
            _units[i]->setContentSize(engine::Size(10, 20));
        }
        _tail = Sprite::create("tail.png");
        _labels[0]->setPosition(200, 50);
        _tail->setPosition(400, 70);
    }
    ~TrillionLayoutTest() override
    {
        // The pool is emptied before the harness and the asset folder are destroyed.
        engine::AutoreleasePool::instance().drain();
    }

    TrillionLayout::Parts parts(bool withTail) const
    {
        return {_labels, _units, withTail ? _tail : nullptr};
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
    std::array<Label*, 2> _labels{};
    std::array<Sprite*, 2> _units{};
    Sprite* _tail = nullptr;
};
} // namespace

TEST_F(TrillionLayoutTest, showsTheTopGroupsWithTheirUnitFrames)
{
    std::string asked;
    TrillionLayout::show(parts(true), TrillionNumber(1234567L),
                         [&asked](int unit)
                         {
                             asked += std::to_string(unit);
                             return "frame";
                         });
    EXPECT_EQ(_labels[0]->string(), "1");
    EXPECT_EQ(_labels[1]->string(), "234");
    EXPECT_TRUE(_units[0]->isVisible());
    EXPECT_TRUE(_units[1]->isVisible());
    // The callback is asked from the highest group down: unit 1 for "1", then unit 0 for "234".
    // The lowest group, 567, has no slot and is dropped.
    EXPECT_EQ(asked, "10");

    // The same parts are used again, so whatever the larger number had made visible must now be
    // hidden. Zero still shows one digit.
    TrillionLayout::show(parts(true), TrillionNumber(0L), [](int) { return "frame"; });
    EXPECT_EQ(_labels[0]->string(), "0");
    EXPECT_TRUE(_labels[0]->isVisible());
    EXPECT_FALSE(_labels[1]->isVisible());
    EXPECT_FALSE(_units[0]->isVisible());
    EXPECT_FALSE(_units[1]->isVisible());
}

TEST_F(TrillionLayoutTest, leftToRightStartsAtLabelZeroAndNeedsNoTail)
{
    TrillionLayout::show(parts(false), TrillionNumber(12345L), [](int) { return "none"; });
    // Set after show, so that the positions below can count on a unit 10 points wide.
    _units[0]->setContentSize(engine::Size(10, 20));
    TrillionLayout::layOutLeftToRight(parts(false));
    EXPECT_EQ(_labels[0]->position(), engine::Vec2(200, 50));
    // "12" takes 32 points, so the unit stands at 200 + 32 = 232 and the next label at 232 + 10 =
    // 242.
    EXPECT_EQ(_units[0]->position(), engine::Vec2(232, 50));
    EXPECT_EQ(_labels[1]->position(), engine::Vec2(242, 50));
    EXPECT_EQ(_tail->position(), engine::Vec2(400, 70));

    TrillionLayout::layOutLeftToRight(parts(true));
    // 242 plus 48 for "345" is 290: the hidden last unit takes no room before the tail.
    EXPECT_EQ(_tail->position(), engine::Vec2(290, 50));
}

TEST_F(TrillionLayoutTest, rightToLeftEndsAtTheTailAndDoesNothingWithoutOne)
{
    TrillionLayout::show(parts(true), TrillionNumber(12345L), [](int) { return "none"; });
    _units[0]->setContentSize(engine::Size(10, 20));
    TrillionLayout::layOutRightToLeft(parts(false));
    EXPECT_EQ(_labels[0]->position(), engine::Vec2(200, 50));

    TrillionLayout::layOutRightToLeft(parts(true));
    // The tail stays and the row is counted back from it: 400 − 30 = 370, − 48 = 322, − 10 = 312.
    EXPECT_EQ(_tail->position(), engine::Vec2(400, 70));
    EXPECT_EQ(_labels[1]->position(), engine::Vec2(370, 70));
    EXPECT_EQ(_units[0]->position(), engine::Vec2(322, 70));
    EXPECT_EQ(_labels[0]->position(), engine::Vec2(312, 70));
}
