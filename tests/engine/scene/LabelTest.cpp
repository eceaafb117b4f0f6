/*
 * Checks how a label measures its text and which font, effect and letter state it reports.
 * Expected sizes come from a separate TextLayout built with the same family and size, or from a
 * second label, so the tests do not depend on exact font metrics. System, TrueType and atlas
 * labels keep separate settings, and several tests switch or compare the kinds. The fixture's
 * harness supplies the log, and its asset folder holds the atlas picture.
 */
#include "engine/scene/Label.h"

#include <string>
#include <vector>

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::FontKind;
using engine::HAlign;
using engine::Label;
using engine::Size;
using engine::VAlign;

namespace
{
constexpr const char* DEJAVU = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// Measures text without a label. The style fields not set here keep their defaults, so the result
// has no wrapping and compares with a label that was given no dimensions.
engine::TextLayout layoutOf(const std::string& text, const std::string& family, float size)
{
    engine::TextStyle style;
    style._family = family;
    style._size = size;
    return engine::TextLayout(text, style);
}

class LabelTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so autoreleased labels go
        // while the harness and the asset folder still exist.
        engine::AutoreleasePool::instance().drain();
    }
    // Counts matching lines, not matches: a line containing the text twice adds one.
    [[nodiscard]] long linesMentioning(const std::string& text) const
    {
        return std::ranges::count_if(_harness.log(), [&text](const std::string& line)
                                     { return line.find(text) != std::string::npos; });
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
};
} // namespace

TEST_F(LabelTest, naturalSizeIsTheTextsSize)
{
    Label* label = Label::createTrueType("Floor 12\nBoss", DEJAVU, 24);
    // The label is given a font file and the layout a family name; both must lead to the same font
    // for the sizes to agree.
    const engine::TextLayout expected = layoutOf("Floor 12\nBoss", "DejaVu Sans", 24);
    EXPECT_EQ(label->fontKind(), FontKind::TRUETYPE);
    EXPECT_FLOAT_EQ(label->contentSize().width, expected.width());
    EXPECT_FLOAT_EQ(label->contentSize().height, expected.height());
    EXPECT_EQ(label->anchorPoint(), engine::Vec2(0.5f, 0.5f));

    Label* empty = Label::createSystem("", "", 24);
    EXPECT_FLOAT_EQ(empty->contentSize().width, 0.0f);
    // Empty text has no width but keeps the height of a line.
    EXPECT_GT(empty->contentSize().height, 20.0f);
}

TEST_F(LabelTest, dimensionsWrapAndFixTheSize)
{
    Label* natural = Label::createSystem("alpha beta gamma delta", "DejaVu Sans", 20);
    const float lineHeight = natural->contentSize().height;
    // A height of 0 leaves the height open, so the text wraps at 90 and grows downwards. More than
    // 1.5 line heights means at least two lines.
    Label* wrapped = Label::createSystem("alpha beta gamma delta", "DejaVu Sans", 20, Size(90, 0));
    EXPECT_FLOAT_EQ(wrapped->contentSize().width, 90.0f);
    EXPECT_GT(wrapped->contentSize().height, 1.5f * lineHeight);

    Label* fixed = Label::createSystem("alpha beta gamma delta", "DejaVu Sans", 20, Size(90, 300),
                                       HAlign::CENTER, VAlign::BOTTOM);
    EXPECT_EQ(fixed->contentSize(), Size(90, 300));
    // An empty size lifts both limits and returns the label to its natural width.
    fixed->setDimensions(Size());
    EXPECT_FLOAT_EQ(fixed->contentSize().width, natural->contentSize().width);
}

TEST_F(LabelTest, shrinkDropsTheSizeUntilTheTextFits)
{
    Label* label = Label::createSystem("a long line of words that cannot fit", "DejaVu Sans", 40,
                                       Size(120, 60));
    // Fixed dimensions alone do not reduce the font; that takes the SHRINK setting.
    EXPECT_FLOAT_EQ(label->shownFontSize(), 40.0f);
    label->setOverflow(engine::Overflow::SHRINK);
    const float shown = label->shownFontSize();
    EXPECT_LT(shown, 40.0f);
    EXPECT_GE(shown, 1.0f);
    EXPECT_EQ(label->contentSize(), Size(120, 60));

    engine::TextStyle style;
    style._family = "DejaVu Sans";
    // The check has to wrap at the label's own width of 120, or the measured heights would not be
    // comparable.
    style._wrapWidth = 120;
    style._size = shown;
    EXPECT_LE(engine::TextLayout(label->string(), style).height(), 60.0f);
    // One point more must overflow the 60-unit height, which shows that shrinking stopped within a
    // point of the largest size that fits.
    style._size = shown + 1.0f;
    EXPECT_GT(engine::TextLayout(label->string(), style).height(), 60.0f);

    // Shrinking never goes below one point, even when nothing fits.
    Label* tiny = Label::createSystem("words", "DejaVu Sans", 30, Size(1, 0.5f));
    tiny->setOverflow(engine::Overflow::SHRINK);
    EXPECT_FLOAT_EQ(tiny->shownFontSize(), 1.0f);
}

TEST_F(LabelTest, outlineAndLineSettingsChangeTheMeasure)
{
    Label* label = Label::createTrueType("one\ntwo", DEJAVU, 20);
    const Size plain = label->contentSize();
    label->enableOutline({0, 0, 0, 255}, 3);
    // The outline adds its width of 3 on both sides, so 6 in each direction. It is added once
    // around the whole text, not once for each of the two lines.
    EXPECT_FLOAT_EQ(label->contentSize().width, plain.width + 6.0f);
    EXPECT_FLOAT_EQ(label->contentSize().height, plain.height + 6.0f);
    EXPECT_EQ(label->effectType(), engine::TextEffect::OUTLINE);
    label->disableEffect(engine::TextEffect::OUTLINE);
    EXPECT_EQ(label->contentSize(), plain);

    label->setLineSpacing(7);
    // Two lines have one gap between them, so the spacing of 7 counts once.
    EXPECT_NEAR(label->contentSize().height, plain.height + 7.0f, 0.01f);
    label->setLineHeight(40);
    // The line height replaces the font's own, while the spacing set before stays: 2 * 40 + 7 =
    // 87.
    EXPECT_NEAR(label->contentSize().height, 2 * 40.0f + 7.0f, 0.01f);
}

TEST_F(LabelTest, fontSizesBelongToTheirKind)
{
    Label* label = Label::createTrueType("Tower", DEJAVU, 20);
    const float width20 = label->contentSize().width;
    // The system size is stored but has no effect on the measure while the label is of the
    // TrueType kind.
    label->setSystemFontSize(40);
    EXPECT_FLOAT_EQ(label->contentSize().width, width20);
    label->setFontSize(30);
    EXPECT_FLOAT_EQ(label->trueTypeConfig()._fontSize, 30.0f);
    EXPECT_FLOAT_EQ(label->systemFontSize(), 40.0f);

    // Naming a system font switches the kind, and the stored system size of 40 takes effect. The
    // width is therefore twice that at 20, and the TrueType size of 30 plays no part.
    label->setSystemFontName("DejaVu Sans");
    EXPECT_EQ(label->fontKind(), FontKind::SYSTEM);
    EXPECT_NEAR(label->contentSize().width, 2.0f * width20, 0.05f);
}

TEST_F(LabelTest, missingFontFilesFallBackWithOneWarning)
{
    Label* first = Label::createTrueType("塔", "fonts/missing.ttf", 20);
    // Asking for the same missing file again must give the same fallback size without a second
    // line in the log.
    Label* second = Label::createTrueType("塔", "fonts/missing.ttf", 20);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->contentSize(), second->contentSize());
    EXPECT_EQ(linesMentioning("fonts/missing.ttf"), 1);
    const engine::TextLayout fallback = layoutOf("塔", engine::TextEngine::DEFAULT_FAMILY, 20);
    EXPECT_FLOAT_EQ(first->contentSize().width, fallback.width());
    Label* unknownFamily = Label::createSystem("塔", "No Such Family", 20);
    EXPECT_FLOAT_EQ(unknownFamily->contentSize().width, fallback.width());
}

TEST_F(LabelTest, atlasMeasuresCharactersTimesCellWidth)
{
    _assets.writePng("digits.png", 40, 24, {255, 255, 255, 255});
    // The 40 × 24 picture holds 4 × 2 cells of 10 × 12, so starting from '0' it covers '0' to '7'.
    // Four characters measure 4 * 10 = 40.
    Label* label = Label::createAtlas("1234", "digits.png", 10, 12, '0');
    EXPECT_EQ(label->fontKind(), FontKind::ATLAS);
    EXPECT_EQ(label->contentSize(), Size(40, 12));
    ASSERT_NE(label->texture(), nullptr);
    EXPECT_EQ(label->texture()->size(), Size(40, 24));
    // Characters without a cell still take a cell's width.
    label->setString("9:x");
    EXPECT_EQ(label->contentSize(), Size(30, 12));
    label->setString("");
    // Without characters the width is 0, but the height of one cell remains.
    EXPECT_EQ(label->contentSize(), Size(0, 12));
}

TEST_F(LabelTest, lettersFollowThirtyTwoBitCharacters)
{
    Label* label = Label::createSystem("a塔\n😀 b", "", 20);
    // The count is in code points, not bytes: a, 塔, the line break, 😀, the space and b make 6,
    // though they take 11 bytes in UTF-8. The break and the space have letters too.
    EXPECT_EQ(label->stringLength(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_NE(label->letter(i), nullptr) << i;
    EXPECT_EQ(label->letter(-1), nullptr);
    EXPECT_EQ(label->letter(6), nullptr);
    EXPECT_EQ(label->childCount(), 0);
}

TEST_F(LabelTest, onlyANewTextDropsLetterColours)
{
    Label* label = Label::createSystem("abc", "", 20);
    engine::Sprite* letter = label->letter(1);
    letter->setColor(engine::RED);
    label->setString("abc");
    // Setting the same text keeps the very same sprite, so its colour survives.
    EXPECT_EQ(label->letter(1), letter);
    EXPECT_EQ(label->letter(1)->color(), engine::RED);
    // One changed character resets the whole text: the letter at index 1 is still b, yet its red
    // is gone.
    label->setString("abd");
    EXPECT_EQ(label->letter(1)->color(), engine::WHITE);
}

TEST_F(LabelTest, effectQueriesReportWhatIsEnabled)
{
    Label* label = Label::createTrueType("x", DEJAVU, 20);
    EXPECT_EQ(label->effectType(), engine::TextEffect::NORMAL);
    label->enableShadow({1, 2, 3, 4}, engine::Vec2(2, -2), 5);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_EQ(label->shadowOffset(), engine::Vec2(2, -2));
    EXPECT_FLOAT_EQ(label->shadowBlurRadius(), 5.0f);
    EXPECT_EQ(label->effectType(), engine::TextEffect::SHADOW);
    EXPECT_EQ(label->effectColor(), engine::Rgba(1, 2, 3, 4));
    label->enableGlow({9, 9, 9, 9});
    // The shadow has not been disabled at this point; the type reported is that of the glow
    // enabled after it.
    EXPECT_EQ(label->effectType(), engine::TextEffect::GLOW);
    // Without an argument every effect is removed, the shadow as well as the glow.
    label->disableEffect();
    EXPECT_FALSE(label->isShadowEnabled());
    EXPECT_EQ(label->effectType(), engine::TextEffect::NORMAL);

    // Glow is for TrueType labels only.
    Label* system = Label::createSystem("x", "", 20);
    system->enableGlow({9, 9, 9, 9});
    EXPECT_EQ(system->effectType(), engine::TextEffect::NORMAL);
}
