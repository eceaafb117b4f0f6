#include "core/widgets/CustomLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelLetter.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "tests/core/widgets/WidgetRender.h"

using engine::HAlign;
using engine::Label;
using engine::Rect;
using engine::Rgb;
using engine::Vec2;

namespace
{
constexpr const char* FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* CJK_FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr float GAP = 15.0f;
constexpr Rgb MAIN{255, 255, 255};
constexpr Rgb SECOND{109, 219, 31};

class CustomLabelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        engine::AutoreleasePool::instance().drain();
    }

    static CustomLabel* make(const std::string& text, float gap = GAP)
    {
        CustomLabel* label = CustomLabel::create(text, FONT, 20, gap);
        EXPECT_NE(label, nullptr);
        return label;
    }

    static std::vector<std::string> shownLines(const CustomLabel& label)
    {
        std::vector<std::string> texts;
        for (const Label* line : label.lines())
            texts.push_back(line->string());
        return texts;
    }

    // The colour a letter is drawn in: its own, or its line's.
    static Rgb letterColor(Label& line, int index)
    {
        auto* letter = dynamic_cast<engine::LabelLetter*>(line.letter(index));
        if (!letter)
            return {1, 2, 3};
        return letter->hasOwnColor() ? letter->color() : line.color();
    }

    // "m" for the main colour, "s" for the secondary one, per letter.
    static std::string colorMap(Label& line)
    {
        std::string map;
        for (int i = 0; i < line.stringLength(); ++i)
        {
            const Rgb color = letterColor(line, i);
            map += color == SECOND ? 's' : (color == MAIN ? 'm' : '?');
        }
        return map;
    }

    engine::testing::Harness _harness;
};
} // namespace

TEST_F(CustomLabelTest, cutsTheTextIntoLinesAtEachNewline)
{
    const struct
    {
        const char* _text;
        std::vector<std::string> _lines;
    } cases[] = {
        {"one", {"one"}},       {"one\ntwo", {"one", "two"}},       {"one\n", {"one"}},
        {"\none", {"", "one"}}, {"one\n\ntwo", {"one", "", "two"}}, {"", {}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase._text);
        CustomLabel* label = make("seed");
        label->setString(testCase._text, true);
        EXPECT_EQ(shownLines(*label), testCase._lines);
        for (const Label* line : label->lines())
            EXPECT_EQ(line->parent(), label);
        EXPECT_EQ(label->childCount(), static_cast<int>(testCase._lines.size()));
    }
}

TEST_F(CustomLabelTest, emptyTextLeavesAnEmptyBlock)
{
    CustomLabel* label = make("alpha\nbeta");
    ASSERT_GT(label->blockHeight(), 0.0f);
    label->setString("", false);
    label->refresh();
    EXPECT_TRUE(label->lines().empty());
    EXPECT_FLOAT_EQ(label->blockWidth(), 0.0f);
    EXPECT_FLOAT_EQ(label->blockHeight(), 0.0f);
    EXPECT_EQ(label->contentSize(), engine::Size());
}

TEST_F(CustomLabelTest, stacksLinesWithTheGapAroundTheCentreAnchor)
{
    CustomLabel* label = make("Floor\nTower\nBoss");
    ASSERT_EQ(label->lines().size(), 3u);
    const float lineHeight = label->lines()[0]->contentSize().height;
    for (const Label* line : label->lines())
        ASSERT_FLOAT_EQ(line->contentSize().height, lineHeight);

    const float height = 3 * lineHeight + 2 * GAP;
    EXPECT_FLOAT_EQ(label->blockHeight(), height);
    const Rect first = label->lines()[0]->boundingBox();
    const Rect second = label->lines()[1]->boundingBox();
    const Rect last = label->lines()[2]->boundingBox();
    EXPECT_FLOAT_EQ(last.minY(), -height / 2);
    EXPECT_FLOAT_EQ(first.maxY(), height / 2);
    EXPECT_FLOAT_EQ(second.minY(), last.maxY() + GAP);
    EXPECT_FLOAT_EQ(first.minY(), second.maxY() + GAP);
}

TEST_F(CustomLabelTest, alignsEveryLineOnTheBlockEdgeAroundTheAnchor)
{
    const struct
    {
        HAlign _alignment;
        Vec2 _anchor;
        float _edgeFactor; // 0 left edges, 0.5 centres, 1 right edges
    } cases[] = {
        {HAlign::LEFT, {0.0f, 0.0f}, 0.0f},   {HAlign::LEFT, {0.5f, 0.5f}, 0.0f},
        {HAlign::CENTER, {0.5f, 0.5f}, 0.5f}, {HAlign::CENTER, {0.0f, 1.0f}, 0.5f},
        {HAlign::RIGHT, {1.0f, 0.0f}, 1.0f},  {HAlign::RIGHT, {0.25f, 0.5f}, 1.0f},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(static_cast<int>(testCase._alignment));
        SCOPED_TRACE(testCase._anchor.x);
        CustomLabel* label = make("a\nthe widest line\nmiddle");
        label->setAlignment(testCase._alignment, false);
        label->setAnchorPoint(testCase._anchor, true);
        const float width = label->blockWidth();
        EXPECT_FLOAT_EQ(width, label->lines()[1]->contentSize().width);

        const float blockLeft = -width * testCase._anchor.x;
        const float edge = blockLeft + width * testCase._edgeFactor;
        for (const Label* line : label->lines())
        {
            const Rect box = line->boundingBox();
            EXPECT_NEAR(box.minX() + box.size.width * testCase._edgeFactor, edge, 1e-3f);
            EXPECT_GE(box.minX(), blockLeft - 1e-3f);
            EXPECT_LE(box.maxX(), blockLeft + width + 1e-3f);
        }
        const float height = label->blockHeight();
        EXPECT_NEAR(label->lines().back()->boundingBox().minY(), -height * testCase._anchor.y,
                    1e-3f);
        EXPECT_NEAR(label->lines().front()->boundingBox().maxY(), height * (1 - testCase._anchor.y),
                    1e-3f);
    }
}

TEST_F(CustomLabelTest, theSameTextAgainDoesNotLayOut)
{
    CustomLabel* label = make("first\nsecond");
    const Vec2 before = label->lines()[1]->position();
    label->setAnchorPoint(Vec2(0.0f, 0.0f), false);

    label->setString("first\nsecond", true);
    EXPECT_EQ(label->lines()[1]->position(), before);

    label->setString("first\nsecond!", true);
    EXPECT_FLOAT_EQ(label->lines()[1]->boundingBox().minX(), 0.0f);
    EXPECT_FLOAT_EQ(label->lines()[1]->boundingBox().minY(), 0.0f);
}

TEST_F(CustomLabelTest, bracketedTextTakesTheSecondaryColourWithoutItsBrackets)
{
    const struct
    {
        const char* _font;
        const char* _text;
        std::vector<std::string> _shown;
        std::vector<std::string> _colors;
    } cases[] = {
        {FONT, "one [two] three", {"one two three"}, {"mmmmsssmmmmmm"}},
        // The inner "[" is text; the inner "]" ends the part; the outer one is text.
        {FONT, "a[b[c]d]e", {"ab[cd]e"}, {"msssmmm"}},
        // Characters are counted by their UTF-8 lead bytes.
        {CJK_FONT, "塔[の上]へ", {"塔の上へ"}, {"mssm"}},
        {FONT, "é[ü]x", {"éüx"}, {"msm"}},
        // An unclosed part colours the rest of its line only; a stray "]" stays.
        {FONT, "a[bc\nd]e", {"abc", "d]e"}, {"mss", "mmm"}},
        {FONT, "[]x[y]", {"xy"}, {"ms"}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase._text);
        CustomLabel* label = CustomLabel::create(testCase._text, testCase._font, 20, GAP);
        label->setColor(MAIN);
        label->setSecondaryColor(SECOND, true);
        ASSERT_EQ(shownLines(*label), testCase._shown);
        for (std::size_t i = 0; i < label->lines().size(); ++i)
            EXPECT_EQ(colorMap(*label->lines()[i]), testCase._colors[i]) << "line " << i;
    }
}

TEST_F(CustomLabelTest, bracketsStayUntilTheSecondaryColourIsSetAndLaterLayoutsKeepTheColours)
{
    CustomLabel* label = make("buy [10] diamonds");
    EXPECT_EQ(shownLines(*label), std::vector<std::string>{"buy [10] diamonds"});

    label->setSecondaryColor(SECOND, false);
    EXPECT_EQ(shownLines(*label), std::vector<std::string>{"buy [10] diamonds"});
    label->refresh();
    label->refresh();
    ASSERT_EQ(shownLines(*label), std::vector<std::string>{"buy 10 diamonds"});
    EXPECT_EQ(colorMap(*label->lines()[0]), "mmmmssmmmmmmmmm");

    const float width = label->blockWidth();
    label->setString("buy [10] diamonds\n[x]", true);
    EXPECT_EQ(shownLines(*label), (std::vector<std::string>{"buy 10 diamonds", "x"}));
    EXPECT_FLOAT_EQ(label->blockWidth(), width);
}

TEST_F(CustomLabelTest, colourAndSystemFontSizeReachTheCurrentLines)
{
    CustomLabel* label = make("one\ntwo");
    label->setColor(Rgb{10, 20, 30});
    label->setSystemFontSize(18.7f);
    for (const Label* line : label->lines())
    {
        EXPECT_EQ(line->color(), (Rgb{10, 20, 30}));
        EXPECT_FLOAT_EQ(line->systemFontSize(), 18.0f);
    }
    label->setString("three", true);
    EXPECT_EQ(label->lines()[0]->color(), (Rgb{10, 20, 30}));
    EXPECT_FLOAT_EQ(label->lines()[0]->trueTypeConfig()._fontSize, 18.0f);
}

TEST_F(CustomLabelTest, rendersABlockForALook)
{
    engine::Scene* scene = engine::Scene::create();
    _harness.runScene(scene);
    CustomLabel* left = make("Left aligned\n[bracketed] in green\nthird line");
    left->setSecondaryColor(SECOND, true);
    left->setPosition(320, 700);
    CustomLabel* right = make("Right aligned\nat anchor (1, 0)");
    right->setAlignment(HAlign::RIGHT, false);
    right->setAnchorPoint(Vec2(1.0f, 0.0f), true);
    right->setPosition(600, 300);
    scene->addChild(left);
    scene->addChild(right);
    _harness.step();
    writeWidgetRender(_harness, "CustomLabel");
}
