#pragma once

#include <string>

#include "engine/base/Rect.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
enum class ResolutionPolicy
{
    // scale = frame width / design width; the window keeps the design width.
    FIXED_WIDTH,
    // scale = frame height / design height; the window keeps the design height.
    FIXED_HEIGHT,
};

struct SurfaceAttributes
{
    int _red = 8;
    int _green = 8;
    int _blue = 8;
    int _alpha = 8;
    int _depth = 24;
    int _stencil = 8;
};

// The surface the game draws on: a frame in pixels (a host setting, any device
// size can be emulated) and the design resolution that maps it to points.
class View final : public RefCounted
{
public:
    static constexpr Size DEFAULT_FRAME_PIXELS{640.0f, 960.0f};

    // The default headless view.
    static View* create();
    // Only used when no host view is installed; the frame is the rect's size.
    static View* create(const std::string& title, const Rect& frame, float zoom = 1.0f);

    void setFrameSize(const Size& pixels);
    [[nodiscard]] Size frameSize() const
    {
        return _frameSize;
    }
    void setDesignResolution(float width, float height, ResolutionPolicy policy);
    [[nodiscard]] Size designSize() const;
    [[nodiscard]] ResolutionPolicy resolutionPolicy() const
    {
        return _policy;
    }
    // The window in points; equal to the frame until a design resolution is set.
    [[nodiscard]] Size visibleSize() const
    {
        return _window;
    }
    [[nodiscard]] Vec2 visibleOrigin() const
    {
        return {};
    }
    // Pixels per point.
    [[nodiscard]] float scale() const
    {
        return _scale;
    }

    void setSurfaceAttributes(const SurfaceAttributes& attributes)
    {
        _surface = attributes;
    }
    [[nodiscard]] const SurfaceAttributes& surfaceAttributes() const
    {
        return _surface;
    }
    [[nodiscard]] const std::string& title() const
    {
        return _title;
    }
    [[nodiscard]] float zoom() const
    {
        return _zoom;
    }

private:
    View() = default;
    void applyPolicy();

    std::string _title;
    float _zoom = 1.0f;
    Size _frameSize = DEFAULT_FRAME_PIXELS;
    Size _design;
    bool _hasDesign = false;
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
    Size _window = DEFAULT_FRAME_PIXELS;
    float _scale = 1.0f;
    SurfaceAttributes _surface;
};
} // namespace engine
