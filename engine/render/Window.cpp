/*
 * Shows rendered frames in an SDL window, passes its mouse and key events to the event dispatcher
 * and paces the frame loop. Presenting does nothing without a renderer, and polling reads no
 * events without a window, so opening has to come first. Closing may be repeated, which lets
 * opening start with it. A request to close only sets a flag that polling reports; the window
 * stays up until it is closed or destroyed.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <thread>

#include <SDL.h>

#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"

namespace engine
{
namespace
{
// The mouse acts as a single finger, so its press, moves and release all carry this one id.
constexpr int MOUSE_TOUCH_ID = 0;

// An empty optional means that the event made no touch, so nothing is queued.
void queue(EventDispatcher& dispatcher, const std::optional<WindowInput::TouchEvent>& event)
{
    if (event)
        dispatcher.queueTouch(event->_phase, MOUSE_TOUCH_ID, event->_locationInView);
}

bool isBackKey(SDL_Keycode key)
{
    return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}
} // namespace

Window::~Window()
{
    close();
}

bool Window::open(const std::string& title, Size framePixels, Size windowPoints, float zoom)
{
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
    {
        logTag("window", "cannot open a display: %s", SDL_GetError());
        return false;
    }
    // A zoom of 0 or less counts as 1. Each side is then rounded and kept at 1 pixel or more: a
    // width of 333 at zoom 0.5 is 166.5 and becomes 167.
    const float safeZoom = zoom > 0.0f ? zoom : 1.0f;
    const int width = std::max(1, static_cast<int>(std::lround(framePixels.width * safeZoom)));
    const int height = std::max(1, static_cast<int>(std::lround(framePixels.height * safeZoom)));
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_SHOWN);
    if (_window != nullptr)
        _renderer = SDL_CreateRenderer(_window, -1, 0);
    if (_renderer == nullptr)
    {
        logTag("window", "cannot create the window: %s", SDL_GetError());
        close();
        return false;
    }
    _input = std::make_unique<WindowInput>(framePixels, windowPoints, safeZoom);
    // The first paceFrame measures from here, so time spent before opening does not count.
    _lastFrame = std::chrono::steady_clock::now();
    _closed = false;
    return true;
}

void Window::close()
{
    // The order matters: the texture belongs to the renderer, and the renderer draws to the
    // window.
    if (_texture != nullptr)
        SDL_DestroyTexture(_texture);
    if (_renderer != nullptr)
        SDL_DestroyRenderer(_renderer);
    if (_window != nullptr)
    {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    _texture = nullptr;
    _renderer = nullptr;
    _window = nullptr;
    _textureWidth = 0;
    _textureHeight = 0;
    _input.reset();
}

void Window::present(const Image& image)
{
    if (_renderer == nullptr || image.isEmpty())
        return;
    // The texture is reused while the picture keeps its size. A failed creation leaves it null, so
    // the next call tries again.
    if (_texture == nullptr || _textureWidth != image.width() || _textureHeight != image.height())
    {
        if (_texture != nullptr)
            SDL_DestroyTexture(_texture);
        _texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING,
                                     image.width(), image.height());
        _textureWidth = image.width();
        _textureHeight = image.height();
    }
    if (_texture == nullptr)
        return;
    // The last argument is the number of bytes per row, 4 for each pixel: a picture 640 wide gives
    // 2560.
    SDL_UpdateTexture(_texture, nullptr, image.rgba().data(), image.width() * 4);
    SDL_RenderClear(_renderer);
    // Without rectangles the whole picture is stretched over the whole window, which is how the
    // zoom takes effect.
    SDL_RenderCopy(_renderer, _texture, nullptr, nullptr);
    SDL_RenderPresent(_renderer);
}

// Empties SDL's queue and returns false once a quit or close event was seen. Events queued behind
// it are still handled in the same call.
bool Window::pollEvents(EventDispatcher& dispatcher)
{
    SDL_Event event;
    while (_window != nullptr && SDL_PollEvent(&event) != 0)
    {
        switch (event.type)
        {
        case SDL_QUIT:
            _closed = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            queue(dispatcher,
                  _input->buttonDown(event.button.button, static_cast<float>(event.button.x),
                                     static_cast<float>(event.button.y)));
            break;
        case SDL_MOUSEMOTION:
            queue(dispatcher, _input->motion(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
            break;
        case SDL_MOUSEBUTTONUP:
            queue(dispatcher,
                  _input->buttonUp(event.button.button, static_cast<float>(event.button.x),
                                   static_cast<float>(event.button.y)));
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                queue(dispatcher, _input->focusLost());
            else if (event.window.event == SDL_WINDOWEVENT_CLOSE)
                _closed = true;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send repeated key-down events; these are dropped, so one press
            // queues one down and one up.
            if (isBackKey(event.key.keysym.sym) && event.key.repeat == 0)
                dispatcher.queueKey(KeyCode::BACK, event.type == SDL_KEYDOWN);
            break;
        default:
            break;
        }
    }
    return !_closed;
}

// Sleeps until a full interval after the last frame and returns the time that really passed, up to
// MAX_FRAME_SECONDS. With an interval of 0.020 and 0.005 already used, it sleeps about 0.015. A
// negative interval counts as 0 and does not wait.
float Window::paceFrame(float intervalSeconds)
{
    using Clock = std::chrono::steady_clock;
    const auto interval = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<float>(std::max(0.0f, intervalSeconds)));
    const Clock::time_point due = _lastFrame + interval;
    if (Clock::now() < due)
        std::this_thread::sleep_until(due);
    const Clock::time_point now = Clock::now();
    const float elapsed = std::chrono::duration<float>(now - _lastFrame).count();
    // Counting restarts from the real time, not from the due time, so a late frame is not made up
    // for by shorter ones after it.
    _lastFrame = now;
    return std::min(elapsed, MAX_FRAME_SECONDS);
}
} // namespace engine
