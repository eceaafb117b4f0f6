/*
 * Checks the width, height and line count that TextLayout computes from a text and a style, and
 * how TextEngine resolves font families. Layouts are often compared with each other instead of
 * with fixed pixel sizes, which keeps those checks independent of the font's exact metrics. Tests
 * start from one default style and change single fields, so a difference in the result can be
 * traced to that field.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/TextEngine.h"

using engine::TextEngine;
using engine::TextLayout;
using engine::TextStyle;

namespace
{
TextStyle style(float size = 20.0f)
{
    TextStyle result;
    result._family = TextEngine::DEFAULT_FAMILY;
    result._size = size;
    return result;
}
} // namespace

TEST(TextLayout, naturalSizeIsWidestLineBySumOfLineHeights)
{
    const TextLayout one("Hello", style());
    const TextLayout two("Hello\nHi", style());
    // With the longer line last, a layout that measured just its first line would fail here
    // although it passes for two.
    const TextLayout wide("Hi\nHello", style());
    EXPECT_GT(one.width(), 0.0f);
    EXPECT_EQ(one.lineCount(), 1);
    EXPECT_EQ(two.lineCount(), 2);
    EXPECT_FLOAT_EQ(two.width(), one.width());
    EXPECT_FLOAT_EQ(wide.width(), one.width());
    EXPECT_NEAR(two.height(), 2.0f * one.height(), 0.01f);
}

// An empty text still takes up the height of a line, so its height does not collapse to zero.
TEST(TextLayout, emptyTextIsZeroWideAndOneLineHigh)
{
    const TextLayout empty("", style());
    const TextLayout line("Hello", style());
    EXPECT_FLOAT_EQ(empty.width(), 0.0f);
    EXPECT_NEAR(empty.height(), line.height(), 0.01f);
}

TEST(TextLayout, sizeScalesWithTheFontAndIsRepeatable)
{
    const TextLayout small("Tower 123", style(10.0f));
    const TextLayout large("Tower 123", style(40.0f));
    const TextLayout again("Tower 123", style(40.0f));
    // Unhinted, unrounded glyphs scale linearly with the size.
    EXPECT_NEAR(large.width(), 4.0f * small.width(), 0.05f);
    EXPECT_FLOAT_EQ(large.width(), again.width());
    EXPECT_FLOAT_EQ(large.height(), again.height());
}

TEST(TextLayout, lineSpacingAddsAndLineHeightReplaces)
{
    TextStyle spaced = style();
    spaced._lineSpacing = 5.0f;
    TextStyle fixed = style();
    fixed._lineHeight = 30.0f;
    const TextLayout plain("a\nb\nc", style());
    // Spacing goes between lines and not after the last: three lines have two gaps, so 2 * 5 = 10
    // is added.
    EXPECT_NEAR(TextLayout("a\nb\nc", spaced).height(), plain.height() + 10.0f, 0.01f);
    // A fixed line height replaces the font's own, giving 3 * 30 = 90 whatever the font size is.
    EXPECT_NEAR(TextLayout("a\nb\nc", fixed).height(), 90.0f, 0.01f);
}

TEST(TextLayout, wrapsAtWordsWithinTheWidth)
{
    TextStyle wrapped = style();
    const float wordWidth = TextLayout("alpha", style()).width();
    // Room for one and a half times "alpha" holds any one of the words but no two neighbours,
    // hence three lines.
    wrapped._wrapWidth = wordWidth * 1.5f;
    const TextLayout layout("alpha beta gamma", wrapped);
    EXPECT_EQ(layout.lineCount(), 3);
    EXPECT_LE(layout.width(), wrapped._wrapWidth);
}

TEST(TextLayout, cjkTextUsesTheDefaultFont)
{
    const TextLayout layout("塔の頂上", style());
    // Full-width glyphs: about one em each, never the zero-width missing glyph.
    EXPECT_NEAR(layout.width(), 80.0f, 2.0f);
}

// This needs the DejaVu fonts installed, with the serif file at the path used below.
TEST(TextEngine, unknownFamiliesFallBackToTheDefault)
{
    TextEngine& engine = TextEngine::instance();
    EXPECT_EQ(engine.matchFamily("DejaVu Sans"), "DejaVu Sans");
    EXPECT_EQ(engine.matchFamily("No Such Family"), TextEngine::DEFAULT_FAMILY);
    EXPECT_EQ(engine.matchFamily(""), TextEngine::DEFAULT_FAMILY);
    EXPECT_EQ(engine.familyForFile("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"),
              "DejaVu Serif");
    // Unlike matchFamily(), a file that cannot be read gives an empty name and not the default
    // family.
    EXPECT_EQ(engine.familyForFile("/no/such/font.ttf"), "");
}
