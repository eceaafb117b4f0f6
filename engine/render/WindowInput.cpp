/*
 * Scales mouse pixels to view points and keeps one pressed flag that decides which mouse events
 * become touches. buttonDown starts a gesture, motion and buttonUp answer only while it lasts, and
 * buttonUp or focusLost ends it.
 */
#include "engine/render/WindowInput.h"

namespace engine
{
WindowInput::WindowInput(Size framePixels, Size windowPoints, float zoom)
{
    // A zoom of zero or less counts as 1. A frame 800 wide at zoom 2 shown as 400 points gives 400
    // / 1600 = 0.25 points per pixel.
    const float safeZoom = zoom > 0.0f ? zoom : 1.0f;
    if (framePixels.width > 0.0f)
        _pointsPerMouseX = windowPoints.width / (framePixels.width * safeZoom);
    if (framePixels.height > 0.0f)
        _pointsPerMouseY = windowPoints.height / (framePixels.height * safeZoom);
}

Vec2 WindowInput::toView(float mouseX, float mouseY) const
{
    return {mouseX * _pointsPerMouseX, mouseY * _pointsPerMouseY};
}

std::optional<WindowInput::TouchEvent> WindowInput::buttonDown(int button, float x, float y)
{
    if (button != LEFT_BUTTON || _pressed)
        return std::nullopt;
    _pressed = true;
    _last = toView(x, y);
    return TouchEvent{TouchPhase::BEGAN, _last};
}

std::optional<WindowInput::TouchEvent> WindowInput::motion(float x, float y)
{
    if (!_pressed)
        return std::nullopt;
    _last = toView(x, y);
    return TouchEvent{TouchPhase::MOVED, _last};
}

std::optional<WindowInput::TouchEvent> WindowInput::buttonUp(int button, float x, float y)
{
    if (button != LEFT_BUTTON || !_pressed)
        return std::nullopt;
    _pressed = false;
    _last = toView(x, y);
    return TouchEvent{TouchPhase::ENDED, _last};
}

std::optional<WindowInput::TouchEvent> WindowInput::focusLost()
{
    if (!_pressed)
        return std::nullopt;
    _pressed = false;
    // Losing focus brings no mouse position, so the last converted one is reported.
    return TouchEvent{TouchPhase::CANCELLED, _last};
}
} // namespace engine
