/*
 * Checks how rich text turns markup into styled pieces, places them on lines and draws them. Most
 * tests parse a string and then inspect the pieces, each with its text, colour and box. Expected
 * sizes are measured with TextLayout instead of being written as numbers, so they hold for
 * whatever metrics the font has. Tests with a fixed size first turn off ignoreContentSize; those
 * that read the pieces directly also call fitNow.
 */
#include "engine/ui/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

using engine::Rgb;
using engine::Size;
using engine::TextEngine;
using engine::TextLayout;
using engine::TextStyle;
using engine::testing::Harness;
using engine::ui::RichText;
using engine::ui::RichTextPiece;

namespace
{
// The default arguments have to match the style the widget uses for untagged text, since several
// tests compare untagged pieces with widthOf() and heightOf().
TextStyle style(float size = 20.0f, bool bold = false)
{
    TextStyle style;
    style._family = TextEngine::DEFAULT_FAMILY;
    style._size = size;
    style._bold = bold;
    return style;
}

float widthOf(const std::string& text, const TextStyle& textStyle = style())
{
    return TextLayout(text, textStyle).width();
}

// Measuring an empty string works because the layout still reports the height of one line.
float heightOf(const TextStyle& textStyle = style())
{
    return TextLayout("", textStyle).height();
}

// Piece texts in reading order. Comparing the whole list also checks where the markup or the
// wrapping split the text.
std::vector<std::string> texts(const RichText& rich)
{
    std::vector<std::string> found;
    for (const RichTextPiece& piece : rich.pieces())
        found.push_back(piece._text);
    return found;
}

class RichTextTest : public ::testing::Test
{
protected:
    RichTextTest()
    {
        _harness.runScene(engine::Scene::create());
    }

    Harness _harness;
};

TEST_F(RichTextTest, plainTextUsesTheDefaultsAndDecodesEntities)
{
    RichText* rich = RichText::fromMarkup("Tom &amp; Jerry &lt;3");
    ASSERT_NE(rich, nullptr);
    ASSERT_EQ(texts(*rich), (std::vector<std::string>{"Tom & Jerry <3"}));
    const RichTextPiece& piece = rich->pieces().front();
    EXPECT_EQ(piece._color, engine::WHITE);
    EXPECT_FLOAT_EQ(rich->contentSize().width, widthOf("Tom & Jerry <3"));
    EXPECT_FLOAT_EQ(rich->contentSize().height, heightOf());
    EXPECT_EQ(rich->description(), "RichText");
}

TEST_F(RichTextTest, fontAndStyleTagsNestAndEnd)
{
    RichText* rich =
        RichText::fromMarkup("<font size=\"30\" color=\"#FF8000\">big <b>bold</b></font> plain");
    // Each change of style starts a new piece, and the space before the bold tag stays with "big
    // ".
    ASSERT_EQ(texts(*rich), (std::vector<std::string>{"big ", "bold", " plain"}));
    const std::vector<RichTextPiece>& pieces = rich->pieces();
    EXPECT_EQ(pieces[0]._color, (Rgb{255, 128, 0}));
    EXPECT_EQ(pieces[1]._color, (Rgb{255, 128, 0}));
    EXPECT_EQ(pieces[2]._color, engine::WHITE);
    // The inner tag adds bold but keeps size 30 and the colour; after both tags end, the defaults
    // return.
    EXPECT_FLOAT_EQ(pieces[1]._box.size.width, widthOf("bold", style(30.0f, true)));
    EXPECT_FLOAT_EQ(pieces[0]._box.size.height, heightOf(style(30.0f)));
    // One line: the pieces share their bottom and follow each other.
    EXPECT_FLOAT_EQ(pieces[2]._box.minY(), pieces[0]._box.minY());
    EXPECT_FLOAT_EQ(pieces[1]._box.minX(), pieces[0]._box.maxX());
    EXPECT_EQ(rich->lineCount(), 1);
}

TEST_F(RichTextTest, badAttributeValuesKeepTheInheritedStyle)
{
    RichText* rich = RichText::fromMarkup(
        "<font color=\"#00FF00\">a<font size=\"big\" color=\"green\">b</font></font>");
    ASSERT_EQ(rich->pieces().size(), 2u);
    // Neither "big" as a size nor "green" as a colour is accepted, so b takes the outer green and
    // the default size.
    EXPECT_EQ(rich->pieces()[1]._color, (Rgb{0, 255, 0}));
    EXPECT_FLOAT_EQ(rich->pieces()[1]._box.size.height, heightOf());
}

TEST_F(RichTextTest, lineBreaksStackLinesDownwards)
{
    RichText* rich = RichText::fromMarkup("one<br/>two<br/><br/>four");
    // The two breaks in a row leave an empty line. It has no piece, yet it counts as a line and
    // takes up a full line height.
    EXPECT_EQ(rich->lineCount(), 4);
    ASSERT_EQ(texts(*rich), (std::vector<std::string>{"one", "two", "four"}));
    const float line = heightOf();
    EXPECT_FLOAT_EQ(rich->contentSize().height, 4.0f * line);
    // Y is measured from the bottom of the widget, so the first line's top is at 4 lines and the
    // last line's bottom at 0.
    EXPECT_FLOAT_EQ(rich->pieces()[0]._box.maxY(), 4.0f * line);
    EXPECT_FLOAT_EQ(rich->pieces()[1]._box.maxY(), 3.0f * line);
    EXPECT_FLOAT_EQ(rich->pieces()[2]._box.minY(), 0.0f);
}

TEST_F(RichTextTest, fixedSizeWrapsAtWordsAndNeverGrows)
{
    // Just wide enough for two words with their trailing space; the extra point keeps rounding
    // from pushing "beta" to the next line.
    const float width = widthOf("alpha beta ") + 1.0f;
    RichText* rich = RichText::fromMarkup("alpha beta gamma delta epsilon zeta eta theta");
    rich->setIgnoreContentSize(false);
    rich->setContentSize({width, 50.0f});
    // Runs the fit now, so that the pieces read below are wrapped to the new width.
    rich->fitNow();
    EXPECT_EQ(rich->contentSize(), Size(width, 50.0f));
    ASSERT_GE(rich->lineCount(), 3);
    EXPECT_EQ(rich->pieces().front()._text, "alpha beta ");
    for (const RichTextPiece& piece : rich->pieces())
        EXPECT_LE(piece._box.size.width, width);
    // The first line hangs from the top of the fixed box.
    EXPECT_FLOAT_EQ(rich->pieces().front()._box.maxY(), 50.0f);
}

TEST_F(RichTextTest, wrapsBetweenCjkCharacters)
{
    const std::string text = "日本語の文章です";
    // Room for three characters and a little more. The eight characters carry no spaces, so they
    // must break between characters into 3, 3 and 2.
    const float width = widthOf("日本語") + 0.5f;
    RichText* rich = RichText::fromMarkup(text);
    rich->setIgnoreContentSize(false);
    rich->setContentSize({width, 200.0f});
    rich->fitNow();
    EXPECT_EQ(texts(*rich), (std::vector<std::string>{"日本語", "の文章", "です"}));
}

TEST_F(RichTextTest, malformedMarkupGivesAnEmptyWidgetAndOneWarning)
{
    // A tag left open, a wrong closing tag, a bare less-than sign and a closing tag that matches
    // nothing opened in the string.
    for (const char* bad : {"<b>unclosed", "<font size=\"3\">x</b>", "a < b", "</richtext><x>"})
    {
        SCOPED_TRACE(bad);
        // Clearing for each string lets the count below cover that string's warning alone.
        _harness.clearLog();
        RichText* rich = RichText::fromMarkup(bad);
        ASSERT_NE(rich, nullptr);
        EXPECT_TRUE(rich->pieces().empty());
        EXPECT_EQ(rich->contentSize(), Size());
        EXPECT_EQ(_harness.log().size(), 1u);
    }
    // A failed parse must not spoil the widget: valid markup set later is shown as usual.
    RichText* rich = RichText::fromMarkup("<b>oops");
    EXPECT_TRUE(rich->setMarkup("<b>fine</b>"));
    EXPECT_EQ(texts(*rich), (std::vector<std::string>{"fine"}));
}

TEST_F(RichTextTest, drawsEachPieceAndCutsOffBelowAFixedBox)
{
    RichText* rich = RichText::fromMarkup("top<br/>middle<br/>bottom");
    rich->setIgnoreContentSize(false);
    // Of three lines, the first fits into 1.5 line heights, the second is half inside and still
    // drawn, and the third begins at 2 line heights, below the box, and is left out.
    rich->setContentSize({300.0f, heightOf() * 1.5f});
    rich->setAnchorPoint({0.0f, 0.0f});
    rich->setPosition({10.0f, 10.0f});
    _harness.director().runningScene()->addChild(rich);
    std::vector<std::string> drawn;
    for (const engine::DrawItem& item : _harness.render()._drawList)
        if (item._node == rich)
            drawn.push_back(item._content);
    EXPECT_EQ(drawn, (std::vector<std::string>{"top", "middle"}));
}
} // namespace
