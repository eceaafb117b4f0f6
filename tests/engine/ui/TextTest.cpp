/*
 * Checks that a text widget picks the right kind of font, sizes itself to its label, zooms when
 * pressed and can be cloned. The widget wraps an inner label, so many checks set something on the
 * widget and read it back from label(). The fixture puts a real font file into the asset folder,
 * which lets one name resolve to a file while another is taken as a system family.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::FontKind;
using engine::Rgba;
using engine::Size;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Text;

namespace
{
constexpr const char* FONT_FILE = "fonts/test.ttf";
constexpr const char* SYSTEM_FAMILY = "DejaVu Sans";

class TextTest : public ::testing::Test
{
protected:
    // Needs the DejaVu font installed at this path. The folder is created first because copy_file
    // does not make directories, and either call throws on failure, which fails the test before
    // its body runs.
    TextTest()
    {
        std::filesystem::create_directories(_assets.root() + "fonts");
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   _assets.root() + FONT_FILE);
        _harness.runScene(engine::Scene::create());
    }

    Harness _harness;
    AssetFolder _assets;
};

TEST_F(TextTest, fontTypeFollowsWhetherTheNameIsAFile)
{
    // What is expected for a font name: the widget's type number and the kind of font its label
    // really uses.
    struct Case
    {
        const char* _font;
        int _type;
        FontKind _kind;
    };
    // The third name looks like a file but does not exist, so it is treated as a system font; the
    // widget still reports the name as given.
    constexpr Case cases[] = {
        {FONT_FILE, Text::TRUETYPE_FONT, FontKind::TRUETYPE},
        {SYSTEM_FAMILY, Text::SYSTEM_FONT, FontKind::SYSTEM},
        {"fonts/missing.ttf", Text::SYSTEM_FONT, FontKind::SYSTEM},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._font);
        Text* text = Text::create("Hello", c._font, 24.0f);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->type(), c._type);
        EXPECT_EQ(text->label()->fontKind(), c._kind);
        EXPECT_EQ(text->fontName(), c._font);
        EXPECT_EQ(text->description(), "Label");
    }
    Text* switched = Text::create("Hello", FONT_FILE, 24.0f);
    // Changing from a file to a family swaps the label's font kind and has to carry the size of 24
    // over.
    switched->setFontName(SYSTEM_FAMILY);
    EXPECT_EQ(switched->label()->fontKind(), FontKind::SYSTEM);
    EXPECT_FLOAT_EQ(switched->label()->systemFontSize(), 24.0f);
}

TEST_F(TextTest, contentSizeFollowsTheLabelUnlessFixed)
{
    Text* text = Text::create("Hello", SYSTEM_FAMILY, 30.0f);
    const Size shortSize = text->contentSize();
    EXPECT_GT(shortSize.width, 0.0f);
    // By default the widget takes on the label's size, so a longer string or a larger font shows
    // at once in contentSize.
    EXPECT_EQ(shortSize, text->label()->contentSize());
    text->setString("Hello there");
    EXPECT_GT(text->contentSize().width, shortSize.width);
    text->setFontSize(60.0f);
    EXPECT_GT(text->contentSize().height, shortSize.height);

    // From here the size belongs to the caller: the longer string must not change it, and the
    // label is centred in the box, at half of 200 x 50.
    text->setIgnoreContentSize(false);
    text->setContentSize({200.0f, 50.0f});
    text->setString("A much longer text than before");
    // Runs the fit before the label's position is read.
    text->fitNow();
    EXPECT_EQ(text->contentSize(), Size(200.0f, 50.0f));
    EXPECT_EQ(text->label()->position(), Vec2(100.0f, 25.0f));
}

TEST_F(TextTest, pressZoomGrowsTheLabelWhilePressed)
{
    Text* text = Text::create("Press", SYSTEM_FAMILY, 30.0f);
    text->setPosition({300.0f, 300.0f});
    // The zoom is driven by the widget's press state, so the text has to accept touches and be in
    // the running scene.
    text->setTouchEnabled(true);
    _harness.director().runningScene()->addChild(text);
    const Vec2 at{300.0f, 300.0f};

    // First a press with the zoom off, to show that pressing alone leaves the scale at 1. It is
    // released before the setting changes.
    _harness.touchDown(at);
    EXPECT_FLOAT_EQ(text->label()->scaleX(), 1.0f);
    _harness.touchUp(at);

    text->setPressZoomEnabled(true);
    _harness.touchDown(at);
    // The zoom acts on the inner label, on both axes alike, and the release takes it back to 1.
    EXPECT_FLOAT_EQ(text->label()->scaleX(), 1.0f + Text::PRESS_ZOOM_OFFSET);
    EXPECT_FLOAT_EQ(text->label()->scaleY(), 1.0f + Text::PRESS_ZOOM_OFFSET);
    _harness.touchUp(at);
    EXPECT_FLOAT_EQ(text->label()->scaleX(), 1.0f);
}

TEST_F(TextTest, cloneCopiesTheTextAndItsLook)
{
    Text* text = Text::create("Copied", FONT_FILE, 28.0f);
    // Each setting differs from what a plain text would be expected to have, so a property that
    // clone forgets shows up below.
    text->setTextColor(Rgba(255, 0, 0, 255));
    text->setTextAreaSize({300.0f, 0.0f});
    text->setTextHorizontalAlignment(engine::HAlign::CENTER);
    text->setPressZoomEnabled(true);
    text->enableOutline(Rgba(0, 0, 0, 255), 2.0f);
    auto* copy = dynamic_cast<Text*>(text->clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->string(), "Copied");
    EXPECT_EQ(copy->type(), Text::TRUETYPE_FONT);
    EXPECT_FLOAT_EQ(copy->fontSize(), 28.0f);
    EXPECT_EQ(copy->textColor(), Rgba(255, 0, 0, 255));
    EXPECT_EQ(copy->textAreaSize(), Size(300.0f, 0.0f));
    EXPECT_EQ(copy->textHorizontalAlignment(), engine::HAlign::CENTER);
    EXPECT_TRUE(copy->isPressZoomEnabled());
    EXPECT_FLOAT_EQ(copy->label()->outlineSize(), 2.0f);
    // Equal only if font, string and text area were all carried over, since the size follows from
    // them.
    EXPECT_EQ(copy->contentSize(), text->contentSize());
}
} // namespace
