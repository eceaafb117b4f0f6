/*
 * Drives a button with simulated touches and checks its clicks, its touch events, its state and
 * the picture it shows. The fixture runs a scene on a Harness and writes three pictures of
 * different sizes and colours, so a test can tell which is in use. addButton places a button at
 * CENTRE and wires it to the counters _clicks and _events, the touches go through the harness, and
 * shownPicture reads back the result. A press is followed from touch down through moves to release
 * or cancel, and state may be changed in between.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventDispatcher.h"
#include "engine/input/TouchListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

using engine::Rgba;
using engine::Scene;
using engine::Size;
using engine::Sprite;
using engine::Vec2;
using engine::testing::AssetFolder;
using engine::testing::Harness;
using engine::ui::Button;
using engine::ui::TouchEventType;
using engine::ui::Widget;
using engine::ui::WidgetState;

namespace
{
constexpr Vec2 CENTRE{200.0f, 300.0f};
// 30 right of and 10 above CENTRE, within half the normal picture's 100 x 50; OUTSIDE is far
// beyond that.
constexpr Vec2 INSIDE{230.0f, 310.0f};
constexpr Vec2 OUTSIDE{400.0f, 600.0f};

class ButtonTest : public ::testing::Test
{
protected:
    ButtonTest()
    {
        // Members are constructed before this body runs, so the harness and the asset folder are
        // both ready here.
        _assets.writePng("normal.png", 100, 50, {255, 0, 0, 255});
        _assets.writePng("pressed.png", 80, 40, {0, 255, 0, 255});
        _assets.writePng("disabled.png", 60, 30, {0, 0, 255, 255});
        _scene = Scene::create();
        _harness.runScene(_scene);
    }

    Button* addButton(const std::string& pressed = "pressed.png",
                      const std::string& disabled = "disabled.png")
    {
        Button* button = Button::create("normal.png", pressed, disabled);
        button->setPosition(CENTRE);
        button->onClick([this](Widget*) { ++_clicks; });
        button->onTouchEvent([this](Widget*, TouchEventType type) { _events.push_back(type); });
        _scene->addChild(button);
        return button;
    }

    // The picture the button shows now.
    static const Sprite* shownPicture(const Button& button)
    {
        // Stays null when no renderer is visible, so callers that may meet that case have to
        // check. The cast below is unchecked and relies on the visible renderers being sprites.
        const Sprite* shown = nullptr;
        for (engine::Node* renderer : button.rendererChildren())
            if (renderer->isVisible())
                shown = static_cast<const Sprite*>(renderer);
        return shown;
    }

    Harness _harness;
    AssetFolder _assets;
    Scene* _scene = nullptr;
    int _clicks = 0;
    std::vector<TouchEventType> _events;
};

TEST_F(ButtonTest, clicksOnlyWhenReleasedPressed)
{
    // Here _moves are the points visited between touch down and the end, and _clicks is the
    // expected number, not the fixture's counter.
    struct Case
    {
        const char* _name;
        std::vector<Vec2> _moves;
        bool _cancel;
        int _clicks;
    };
    const Case cases[] = {
        {"tap", {}, false, 1},
        {"moved out and released outside", {OUTSIDE}, false, 0},
        {"moved out and back", {OUTSIDE, INSIDE}, false, 1},
        {"cancelled", {}, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._name);
        // The fixture's counter lasts for the whole test, so it starts again for each case.
        _clicks = 0;
        Button* button = addButton();
        _harness.touchDown(INSIDE);
        EXPECT_TRUE(button->isPressed());
        for (Vec2 move : c._moves)
        {
            _harness.touchMove(move);
            // The pressed state follows the finger: it is lost outside and comes back inside while
            // the same touch goes on.
            EXPECT_EQ(button->isPressed(), move == INSIDE);
        }
        // The touch ends where the finger last was. For "moved out and back" that is INSIDE, so
        // the release counts as a click.
        const Vec2 last = c._moves.empty() ? INSIDE : c._moves.back();
        if (c._cancel)
            _harness.touchCancel(last);
        else
            _harness.touchUp(last);
        EXPECT_EQ(_clicks, c._clicks);
        EXPECT_EQ(button->state(), WidgetState::NORMAL);
        // Makes room for the next case's button, which is put at the same place.
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, reportsTouchEventsBeforeTheClick)
{
    Button* button = addButton();
    std::vector<std::string> order;
    button->onTouchEvent([&order](Widget*, TouchEventType type)
                         { order.push_back(type == TouchEventType::ENDED ? "ended" : "other"); });
    button->onClick([&order](Widget* sender)
                    { order.push_back(sender->isPressed() ? "click pressed" : "click"); });
    _harness.tap(INSIDE);
    // The first entry is the touch began. By the time of the click the button is no longer
    // pressed, otherwise the last entry would read "click pressed".
    EXPECT_EQ(order, (std::vector<std::string>{"other", "ended", "click"}));
}

TEST_F(ButtonTest, takesNoTouchOutsideHiddenOrDisabled)
{
    Button* button = addButton();
    // Each tap is blocked by one cause alone: position, the button's visibility, its parent's
    // visibility, the enabled flag and the touch flag. Every setting except the last is restored
    // before the next is tried.
    _harness.tap(OUTSIDE);
    button->setVisible(false);
    _harness.tap(INSIDE);
    button->setVisible(true);
    _scene->setVisible(false);
    _harness.tap(INSIDE);
    _scene->setVisible(true);
    button->setEnabled(false);
    _harness.tap(INSIDE);
    button->setEnabled(true);
    button->setTouchEnabled(false);
    _harness.tap(INSIDE);
    EXPECT_EQ(_clicks, 0);
    // Not even a began event may be reported, which is stricter than having no click.
    EXPECT_TRUE(_events.empty());
}

TEST_F(ButtonTest, hiddenMidPressStaysPressedAndClicks)
{
    Button* button = addButton();
    _harness.touchDown(INSIDE);
    // Hiding keeps a new touch from starting but does not end one already taken: the moves below
    // are still tested against the button's box and the release still clicks.
    button->setVisible(false);
    _harness.touchMove(INSIDE + Vec2(1.0f, 0.0f));
    EXPECT_TRUE(button->isPressed());
    _harness.touchMove(OUTSIDE);
    EXPECT_FALSE(button->isPressed());
    _harness.touchMove(INSIDE);
    EXPECT_TRUE(button->isPressed());
    _harness.touchUp(INSIDE);
    EXPECT_EQ(_clicks, 1);
}

TEST_F(ButtonTest, disabledMidPressGivesNoClickAndStaysDisabled)
{
    Button* button = addButton();
    _harness.touchDown(INSIDE);
    // Disabling ends the press for good. Neither the later move nor the release may bring back
    // PRESSED or NORMAL, even though both happen inside the button.
    button->setEnabled(false);
    _harness.touchMove(INSIDE + Vec2(1.0f, 0.0f));
    _harness.touchUp(INSIDE);
    EXPECT_EQ(_clicks, 0);
    EXPECT_EQ(button->state(), WidgetState::DISABLED);
}

TEST_F(ButtonTest, clickHandlerMayDisableTheButton)
{
    Button* button = addButton();
    // The release has to settle the button's state before calling the handler; going back to
    // NORMAL afterwards would undo the DISABLED set here.
    button->onClick([](Widget* sender) { sender->setEnabled(false); });
    _harness.tap(INSIDE);
    EXPECT_EQ(button->state(), WidgetState::DISABLED);
    EXPECT_EQ(shownPicture(*button)->pictureName(), "disabled.png");
}

TEST_F(ButtonTest, showsThePictureOfItsStateZoomedWhilePressed)
{
    Button* button = addButton();
    // Taken before the press, to compare with the box during it.
    const engine::Rect box = button->worldBoundingBox();
    EXPECT_EQ(button->contentSize(), Size(100.0f, 50.0f));
    EXPECT_EQ(shownPicture(*button)->pictureName(), "normal.png");

    _harness.touchDown(INSIDE);
    const Sprite* pressed = shownPicture(*button);
    EXPECT_EQ(pressed->pictureName(), "pressed.png");
    EXPECT_FLOAT_EQ(pressed->scaleX(), 1.0f + Button::DEFAULT_PRESS_ZOOM);
    // The pressed picture is 80 x 40 and zoomed, yet the box stays that of the normal picture. If
    // it followed the picture shown, the area that takes touches would change under the finger.
    EXPECT_EQ(button->worldBoundingBox(), box);
    // The middle of the 100 x 50 content box, so the smaller picture is centred in it.
    EXPECT_EQ(pressed->position(), Vec2(50.0f, 25.0f));
    _harness.touchUp(INSIDE);
    // Looked up again because each state has its own picture; the earlier pointer still refers to
    // the pressed one.
    EXPECT_FLOAT_EQ(shownPicture(*button)->scaleX(), 1.0f);

    button->setPressZoomEnabled(false);
    _harness.touchDown(INSIDE);
    EXPECT_FLOAT_EQ(shownPicture(*button)->scaleX(), 1.0f);
    _harness.touchUp(INSIDE);

    button->setEnabled(false);
    EXPECT_EQ(shownPicture(*button)->pictureName(), "disabled.png");
}

TEST_F(ButtonTest, fallsBackToTheNormalPicture)
{
    struct Case
    {
        const char* _pressed;
        const char* _disabled;
    };
    for (const Case c : {Case{"", ""}, Case{"missing.png", "missing.png"}})
    {
        SCOPED_TRACE(c._pressed);
        Button* button = addButton(c._pressed, c._disabled);
        _harness.touchDown(INSIDE);
        const Sprite* shown = shownPicture(*button);
        // Stops the test before the pointer is used, in case no renderer is visible at all.
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->pictureName(), "normal.png");
        EXPECT_FLOAT_EQ(shown->scaleX(), 1.0f + Button::DEFAULT_PRESS_ZOOM);
        _harness.touchUp(INSIDE);
        button->setEnabled(false);
        EXPECT_EQ(shownPicture(*button)->pictureName(), "normal.png");
        button->removeFromParent();
    }
}

TEST_F(ButtonTest, missingNormalPictureIsAnEmptyBoxNeverHit)
{
    Button* button = Button::create("nowhere.png");
    ASSERT_NE(button, nullptr);
    button->setPosition(CENTRE);
    button->onClick([this](Widget*) { ++_clicks; });
    _scene->addChild(button);
    // The button is still created without its picture, but with no area.
    EXPECT_EQ(button->contentSize(), Size());
    // Aimed at the button's exact position, the likeliest point to hit a box of zero size.
    _harness.tap(CENTRE);
    EXPECT_EQ(_clicks, 0);
}

TEST_F(ButtonTest, customSizeStretchesThePictures)
{
    Button* button = addButton();
    // Must be off for the custom size to count; while it is on, the button takes its picture's
    // size.
    button->setIgnoreContentSize(false);
    button->setContentSize({200.0f, 100.0f});
    // Applies the new size to the pictures at once, so the test needs no frame step before reading
    // them.
    button->fitNow();
    const Sprite* shown = shownPicture(*button);
    // 200 / 100 across and 100 / 50 down both give a scale of 2, and the picture moves to the new
    // middle at (100, 50).
    EXPECT_FLOAT_EQ(shown->scaleX(), 2.0f);
    EXPECT_FLOAT_EQ(shown->scaleY(), 2.0f);
    EXPECT_EQ(shown->position(), Vec2(100.0f, 50.0f));

    button->setIgnoreContentSize(true);
    EXPECT_EQ(button->contentSize(), Size(100.0f, 50.0f));
    // The custom size is remembered while it is ignored, so turning the option off again can bring
    // it back.
    EXPECT_EQ(button->customSize(), Size(200.0f, 100.0f));
}

TEST_F(ButtonTest, swallowsTouchesUnlessToldNot)
{
    int behind = 0;
    engine::TouchListener* listener = engine::TouchListener::create();
    listener->onTouchBegan = [&behind](engine::Touch*, engine::Event*)
    {
        ++behind;
        // Declines the touch, so this listener only counts what reaches it and claims nothing.
        return false;
    };
    // Bound to the scene, which lies behind the button, so it is asked only if the button lets the
    // touch through.
    _harness.director().eventDispatcher().addNodeListener(listener, _scene);
    Button* button = addButton();
    _harness.tap(INSIDE);
    EXPECT_EQ(behind, 0);
    button->setSwallowTouches(false);
    _harness.tap(INSIDE);
    EXPECT_EQ(behind, 1);
    // The button itself clicks on both taps; the setting affects just what lies behind it.
    EXPECT_EQ(_clicks, 2);
}
} // namespace
