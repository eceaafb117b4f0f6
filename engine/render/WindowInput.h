#pragma once

#include <optional>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/input/EventDispatcher.h"

namespace engine
{
// Turns the window's mouse into touch 0, without any window system, so the
// conversion is testable headless: the left button's press, drag and release
// give began, moved and ended; losing focus while pressed gives cancelled.
// Mouse positions are window pixels (the frame times the zoom); touch
// locations are view points (origin top left, y down).
class WindowInput final
{
public:
    using TouchPhase = EventDispatcher::TouchPhase;

    struct TouchEvent
    {
        TouchPhase _phase = TouchPhase::BEGAN;
        Vec2 _locationInView;
    };

    static constexpr int LEFT_BUTTON = 1;

    WindowInput(Size framePixels, Size windowPoints, float zoom);

    [[nodiscard]] Vec2 toView(float mouseX, float mouseY) const;

    [[nodiscard]] std::optional<TouchEvent> buttonDown(int button, float x, float y);
    [[nodiscard]] std::optional<TouchEvent> motion(float x, float y);
    [[nodiscard]] std::optional<TouchEvent> buttonUp(int button, float x, float y);
    [[nodiscard]] std::optional<TouchEvent> focusLost();
    [[nodiscard]] bool isPressed() const
    {
        return _pressed;
    }

private:
    float _pointsPerMouseX = 1.0f;
    float _pointsPerMouseY = 1.0f;
    bool _pressed = false;
    Vec2 _last;
};
} // namespace engine
