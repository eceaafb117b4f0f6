#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "engine/base/Size.h"
#include "engine/render/WindowInput.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine
{
class EventDispatcher;
class Image;

// The desktop window of the window host: an SDL2 window of the frame size
// times a zoom that shows rendered frames. Its mouse is touch 0 and Escape or
// Backspace is BACK. Game thread only.
class Window final
{
public:
    // Real frame time is capped here, so a stall never becomes one huge step.
    static constexpr float MAX_FRAME_SECONDS = 0.25f;

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with one warning, when no display can be opened.
    [[nodiscard]] bool open(const std::string& title, Size framePixels, Size windowPoints,
                            float zoom = 1.0f);
    void close();
    [[nodiscard]] bool isOpen() const
    {
        return _window != nullptr;
    }

    // Shows a rendered frame (RGBA of the frame size) scaled to the window.
    void present(const Image& image);
    // Queues the mouse and key events since the last call on the dispatcher.
    // False once the window was closed by the user.
    [[nodiscard]] bool pollEvents(EventDispatcher& dispatcher);
    // Sleeps out the rest of the frame interval and answers the real time since
    // the previous call, capped at MAX_FRAME_SECONDS.
    float paceFrame(float intervalSeconds);

private:
    SDL_Window* _window = nullptr;
    SDL_Renderer* _renderer = nullptr;
    SDL_Texture* _texture = nullptr;
    int _textureWidth = 0;
    int _textureHeight = 0;
    std::unique_ptr<WindowInput> _input;
    std::chrono::steady_clock::time_point _lastFrame{};
    bool _closed = false;
};
} // namespace engine
