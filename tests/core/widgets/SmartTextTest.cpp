/*
 * Checks a text widget that takes markup, shows the text without its tags and remembers which
 * letters each tag covered. Tests build a widget through make, then compare the shown string, the
 * tag ranges and a map with one character per letter for its colour. Setting a string finds the
 * ranges; colours are given to them afterwards by tag name and are lost when markup is parsed
 * again. Malformed markup, invalid bytes, cloning and creation by name are covered too.
 */
#include "core/widgets/SmartText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/ObjectFactory.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelLetter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "tests/core/widgets/WidgetRender.h"

using engine::Rgb;
using engine::Rgba;
using engine::ui::SmartText;

namespace
{
// The font has to hold both Latin and Japanese glyphs, as the markup table uses both.
constexpr const char* FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";
constexpr Rgb TEXT_COLOR{200, 200, 200};
constexpr Rgb WARNING{255, 255, 0};
constexpr Rgb NAME{157, 255, 0};

using Ranges = std::vector<SmartText::TagRange>;

class SmartTextTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so pooled objects are released
        // while the harness still exists.
        engine::AutoreleasePool::instance().drain();
    }

    static SmartText* make(const std::string& text)
    {
        // The widget starts empty and gets its text last, so the string goes through setString and
        // the text colour is already in place.
        SmartText* widget = SmartText::create("", FONT, 18);
        EXPECT_NE(widget, nullptr);
        widget->setTextColor(Rgba(TEXT_COLOR));
        widget->setString(text);
        return widget;
    }

    // What a letter is drawn in: its own colour, else the text colour.
    static Rgb shownColor(const SmartText& widget, int index)
    {
        const auto* letter = dynamic_cast<const engine::LabelLetter*>(widget.letter(index));
        // A cast that fails, also on a null letter, gives a colour that matches none of the three
        // known ones, so colorMap shows '?' instead of hiding the problem.
        if (!letter)
            return {1, 1, 1};
        return letter->hasOwnColor() ? letter->color() : widget.textColor().rgb();
    }

    // Per letter: "t" text colour, "w" warning, "n" name, "?" anything else.
    static std::string colorMap(const SmartText& widget)
    {
        std::string map;
        for (int i = 0; i < widget.stringLength(); ++i)
        {
            const Rgb color = shownColor(widget, i);
            map += color == TEXT_COLOR ? 't' : color == WARNING ? 'w' : color == NAME ? 'n' : '?';
        }
        return map;
    }

    engine::testing::Harness _harness;
};
} // namespace

TEST_F(SmartTextTest, showsTheTextWithoutTagsAndColoursTheTaggedLetters)
{
    SmartText* widget = make("Attack {tag=\"warning\"}up{/tag}, {tag=\"name\"}Hero{/tag} and "
                             "{tag=\"warning\"}down{/tag}!");
    EXPECT_EQ(widget->string(), "Attack up, Hero and down!");
    // Ranges count letters of the shown text, start included and end excluded: "up" is letters 7
    // and 8, so {7, 9}. The same name may occur more than once, and each occurrence keeps its own
    // range.
    EXPECT_EQ(widget->tagRanges(),
              (Ranges{{"warning", {7, 9}}, {"name", {11, 15}}, {"warning", {20, 24}}}));
    // Parsing alone colours nothing; tagged letters keep the text colour until their tag is given
    // one.
    EXPECT_EQ(colorMap(*widget), std::string(25, 't'));

    // One call colours both "warning" ranges, letters 7 to 8 and 20 to 23.
    widget->setTextColor("warning", WARNING);
    EXPECT_EQ(colorMap(*widget), "tttttttwwtttttttttttwwwwt");
    widget->setTextColor("name", NAME);
    // A name that no range carries is ignored and leaves the other colours alone.
    widget->setTextColor("missing", Rgb{1, 2, 3});
    EXPECT_EQ(colorMap(*widget), "tttttttwwttnnnntttttwwwwt");

    widget->resetTextColor();
    EXPECT_EQ(colorMap(*widget), std::string(25, 't'));
}

TEST_F(SmartTextTest, readsTheMarkupTable)
{
    // In the nested case the outer opening tag goes first, leaving x, the 9 characters of the
    // inner tag, y, and then the first closing marker at 11, hence {0, 11} although only 3 letters
    // are shown. The inner tag then starts at 1 and ends at 3. When a tag cannot be completed the
    // text becomes "ERROR", but ranges found before that point stay, as in "second tag unclosed".
    // Stray markers before a tag are shown as plain text and counted.
    const struct
    {
        const char* _label;
        std::string _text;
        std::string _shown;
        Ranges _ranges;
    } cases[] = {
        {"no tag", "plain words", "plain words", {}},
        {"empty name and range", "a{tag=\"\"}{/tag}b", "ab", {{"", {1, 1}}}},
        {"letters counted as characters", "塔の{tag=\"w\"}上{/tag}へ", "塔の上へ", {{"w", {2, 3}}}},
        // Tags are not meant to nest: the outer range ends where the first
        // closing marker stood, counted before the inner markers went.
        {"nested", "{tag=\"a\"}x{tag=\"b\"}y{/tag}z{/tag}", "xyz", {{"a", {0, 11}}, {"b", {1, 3}}}},
        {"stray name end before the tag", "a\"}b{tag=\"w\"}c{/tag}", "a\"}bc", {{"w", {4, 5}}}},
        {"stray closing marker before the tag",
         "{/tag}x{tag=\"w\"}y{/tag}",
         "{/tag}xy",
         {{"w", {7, 8}}}},
        {"no closing marker", "{tag=\"w\"}abc", "ERROR", {}},
        {"no name end", "{tag=\"w abc{/tag}", "ERROR", {}},
        {"second tag unclosed", "{tag=\"a\"}x{/tag} {tag=\"b\"}y", "ERROR", {{"a", {0, 1}}}},
        {"closing marker only before the tag", "{/tag}{tag=\"w\"}abc", "ERROR", {}},
    };
    for (const auto& testCase : cases)
    {
        SCOPED_TRACE(testCase._label);
        // Each case starts from a widget that already holds a range, so one left over from the old
        // text would show up in the comparison.
        SmartText* widget = make("{tag=\"old\"}seed{/tag}");
        ASSERT_EQ(widget->tagRanges().size(), 1u);
        widget->setString(testCase._text);
        EXPECT_EQ(widget->string(), testCase._shown);
        EXPECT_EQ(widget->tagRanges(), testCase._ranges);
    }
}

TEST_F(SmartTextTest, invalidUtf8ChangesNothing)
{
    SmartText* widget = make("{tag=\"w\"}kept{/tag} text");
    const engine::Size size = widget->contentSize();
    // The byte 0xFF never occurs in valid UTF-8. The space after the escape is needed, since a
    // following hex digit such as the b of "byte" would be read as part of it.
    widget->setString("bad \xff byte");
    EXPECT_EQ(widget->string(), "kept text");
    EXPECT_EQ(widget->tagRanges(), (Ranges{{"w", {0, 4}}}));
    EXPECT_EQ(widget->contentSize(), size);
}

TEST_F(SmartTextTest, markupIsParsedAgainButTheShownTextIsNot)
{
    const std::string markup = "Lv.{tag=\"level\"}12{/tag}";
    SmartText* widget = make(markup);
    widget->setTextColor("level", WARNING);
    // The colours must be in place here, or the next check could not tell kept colours from ones
    // never set.
    ASSERT_EQ(colorMap(*widget), "tttww");

    // What the shown text already is: no change, the colours stay.
    widget->setString("Lv.12");
    EXPECT_EQ(colorMap(*widget), "tttww");
    EXPECT_EQ(widget->tagRanges(), (Ranges{{"level", {3, 5}}}));

    // The markup never equals the shown text: parsed again, colours reset.
    widget->setString(markup);
    EXPECT_EQ(colorMap(*widget), "ttttt");
    EXPECT_EQ(widget->tagRanges(), (Ranges{{"level", {3, 5}}}));
}

TEST_F(SmartTextTest, contentSizeFollowsTheShownText)
{
    SmartText* widget = make("{tag=\"w\"}a{/tag}");
    const float narrow = widget->contentSize().width;
    widget->setString("{tag=\"w\"}a much longer text{/tag}");
    EXPECT_GT(widget->contentSize().width, narrow);
    // The widget reports the size of its inner label, so a layout sees the text without the
    // markup.
    EXPECT_EQ(widget->contentSize(), widget->label()->contentSize());
}

TEST_F(SmartTextTest, aCloneShowsTheSameLettersWithoutTags)
{
    SmartText* widget = make("{tag=\"warning\"}Danger{/tag} zone");
    widget->setTextAreaSize(engine::Size(260, 90));
    widget->setTextHorizontalAlignment(engine::HAlign::CENTER);
    // The clone is made from the shown string, not the markup. Font, size, colour, area and
    // alignment carry over, but the tag ranges do not.
    auto* copy = dynamic_cast<SmartText*>(widget->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->string(), "Danger zone");
    EXPECT_TRUE(copy->tagRanges().empty());
    EXPECT_EQ(copy->fontName(), FONT);
    EXPECT_FLOAT_EQ(copy->fontSize(), 18.0f);
    EXPECT_EQ(copy->type(), engine::ui::Text::TRUETYPE_FONT);
    EXPECT_EQ(copy->textColor(), Rgba(TEXT_COLOR));
    EXPECT_EQ(copy->textAreaSize(), engine::Size(260, 90));
    EXPECT_EQ(copy->textHorizontalAlignment(), engine::HAlign::CENTER);
    // With no ranges in the copy this call finds nothing to colour, and all 11 letters keep the
    // text colour.
    copy->setTextColor("warning", WARNING);
    EXPECT_EQ(colorMap(*copy), std::string(11, 't'));
}

TEST_F(SmartTextTest, theFactoryMakesItByName)
{
    ASSERT_TRUE(engine::ObjectFactory::instance().has("SmartText"));
    // The factory takes no arguments, so the widget must come out usable with its own default font
    // and size and an empty string.
    auto* made = dynamic_cast<SmartText*>(engine::ObjectFactory::instance().make("SmartText"));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->fontName(), SmartText::DEFAULT_FONT);
    EXPECT_FLOAT_EQ(made->fontSize(), SmartText::DEFAULT_TEXT_SIZE);
    EXPECT_EQ(made->description(), "Label");
    EXPECT_EQ(made->string(), "");
}

TEST_F(SmartTextTest, rendersColouredTagsForALook)
{
    engine::Scene* scene = engine::Scene::create();
    _harness.runScene(scene);
    // The line break lies outside the tags, so the picture shows tagged letters on both lines.
    SmartText* widget = make("Raises {tag=\"warning\"}attack{/tag} of {tag=\"name\"}all "
                             "soldiers{/tag}\nfor {tag=\"warning\"}30 s{/tag}");
    widget->setTextColor("warning", WARNING);
    widget->setTextColor("name", NAME);
    widget->setPosition(320, 480);
    scene->addChild(widget);
    _harness.step();
    writeWidgetRender(_harness, "SmartText");
}
