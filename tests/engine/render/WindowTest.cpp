/*
 * Tests the translation of mouse input into touches, and then a real window that shows an image,
 * polls events and paces frames. WindowInput needs no open window, so its tests call it directly.
 * It remembers whether the button is held and where the pointer last was, which makes the order of
 * calls matter: a press starts a touch, motion moves it, and a release or loss of focus ends it.
 * Calls that produce no touch return an empty optional.
 */
#include "engine/render/Window.h"

#include <cstdlib>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/Image.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/WindowInput.h"

using engine::Size;
using engine::Vec2;
using engine::WindowInput;
using Phase = engine::EventDispatcher::TouchPhase;

TEST(WindowInput, mousePixelsBecomeViewPoints)
{
    struct Case
    {
        Size _frame;
        Size _window;
        float _zoom;
        Vec2 _mouse;
        Vec2 _view;
    };
    // The expected point is mouse / zoom * window / frame, per axis and without flipping y. In the
    // third row 100 / 1 * 640 / 1280 = 50; in the last, 320 / 2 * 640 / 320 = 320, so zoom and
    // scale cancel out.
    const Case cases[] = {
        {{640, 960}, {640, 960}, 1.0f, {100, 200}, {100, 200}},
        // A half-size window of the same frame.
        {{640, 960}, {640, 960}, 0.5f, {100, 200}, {200, 400}},
        // A frame of twice the design resolution.
        {{1280, 1920}, {640, 960}, 1.0f, {100, 200}, {50, 100}},
        {{320, 480}, {640, 960}, 2.0f, {320, 480}, {320, 480}},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test._zoom);
        const WindowInput input(test._frame, test._window, test._zoom);
        const Vec2 view = input.toView(test._mouse.x, test._mouse.y);
        EXPECT_FLOAT_EQ(view.x, test._view.x);
        EXPECT_FLOAT_EQ(view.y, test._view.y);
    }
}

TEST(WindowInput, leftButtonIsTouchZero)
{
    WindowInput input({100, 100}, {100, 100}, 1.0f);
    EXPECT_FALSE(input.motion(5, 5).has_value());
    EXPECT_FALSE(input.buttonDown(3, 5, 5).has_value());

    const auto began = input.buttonDown(WindowInput::LEFT_BUTTON, 10, 20);
    ASSERT_TRUE(began.has_value());
    EXPECT_EQ(began->_phase, Phase::BEGAN);
    EXPECT_EQ(began->_locationInView, Vec2(10, 20));
    // A repeated press while the button is held must not begin a second touch.
    EXPECT_FALSE(input.buttonDown(WindowInput::LEFT_BUTTON, 10, 20).has_value());
    const auto moved = input.motion(30, 40);
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->_phase, Phase::MOVED);
    // Releasing another button leaves the touch running, so the left release below can still end
    // it.
    EXPECT_FALSE(input.buttonUp(3, 30, 40).has_value());
    const auto ended = input.buttonUp(WindowInput::LEFT_BUTTON, 31, 41);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->_phase, Phase::ENDED);
    // The end uses the release position, not the last motion at (30, 40).
    EXPECT_EQ(ended->_locationInView, Vec2(31, 41));
    EXPECT_FALSE(input.motion(5, 5).has_value());
    EXPECT_FALSE(input.focusLost().has_value());
}

TEST(WindowInput, losingFocusWhilePressedCancelsAtTheLastPoint)
{
    WindowInput input({100, 100}, {100, 100}, 1.0f);
    ASSERT_TRUE(input.buttonDown(WindowInput::LEFT_BUTTON, 10, 20).has_value());
    ASSERT_TRUE(input.motion(12, 22).has_value());
    // focusLost() gets no position, so it reports the last one seen: (12, 22) from the motion, not
    // (10, 20) from the press.
    const auto cancelled = input.focusLost();
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_EQ(cancelled->_phase, Phase::CANCELLED);
    EXPECT_EQ(cancelled->_locationInView, Vec2(12, 22));
    EXPECT_FALSE(input.isPressed());
    // The touch is already over, so a late release must not end it a second time.
    EXPECT_FALSE(input.buttonUp(WindowInput::LEFT_BUTTON, 12, 22).has_value());
}

// The driver variable has to be set before open(), since SDL reads it when video starts. The final
// 0 passed to setenv keeps a driver that the environment has already chosen.
TEST(Window, opensShowsAFrameAndPacesFrames)
{
    // Without a display the dummy driver still exercises the SDL path.
    if (std::getenv("DISPLAY") == nullptr)
        setenv("SDL_VIDEODRIVER", "dummy", 0);
    engine::Window window;
    if (!window.open("test", {64, 96}, {64, 96}, 1.0f))
        GTEST_SKIP() << "no display";
    engine::Image image;
    ASSERT_TRUE(image.initWithRgba(64, 96, std::vector<unsigned char>(64 * 96 * 4, 200)));
    window.present(image);
    engine::EventDispatcher dispatcher;
    EXPECT_TRUE(window.pollEvents(dispatcher));
    const float first = window.paceFrame(0.01f);
    const float second = window.paceFrame(0.01f);
    EXPECT_LE(first, engine::Window::MAX_FRAME_SECONDS);
    // The second call must account for nearly the whole 0.01 s interval; the missing millisecond
    // is timer tolerance.
    EXPECT_GE(second, 0.009f);
    window.close();
    EXPECT_FALSE(window.isOpen());
}
