#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
class DrawContext;
} // namespace engine

namespace engine::ui
{
// The look of a scroll view's bars; it affects drawing only. The vertical bar
// runs along the right edge, the horizontal one along the bottom, each inset
// by the offset from its corner, with a length showing how much of the
// content is in view.
class ScrollBar final
{
public:
    void setEnabled(bool enabled)
    {
        _enabled = enabled;
    }
    [[nodiscard]] bool isEnabled() const
    {
        return _enabled;
    }
    void setOpacity(std::uint8_t opacity)
    {
        _opacity = opacity;
    }
    [[nodiscard]] std::uint8_t opacity() const
    {
        return _opacity;
    }
    void setColor(const Rgb& color)
    {
        _color = color;
    }
    [[nodiscard]] Rgb color() const
    {
        return _color;
    }
    // In points.
    void setWidth(float width)
    {
        _width = width;
    }
    [[nodiscard]] float width() const
    {
        return _width;
    }
    void setPositionFromCorner(Vec2 offset)
    {
        _fromCorner = offset;
    }
    [[nodiscard]] Vec2 positionFromCorner() const
    {
        return _fromCorner;
    }

    // In the view's space; a bar shows only for an axis that scrolls and
    // whose content is larger than the view.
    void draw(DrawContext& context, Size view, Size inner, Vec2 innerPosition, bool vertical,
              bool horizontal) const;

private:
    bool _enabled = true;
    std::uint8_t _opacity = 100;
    Rgb _color = {52, 65, 87};
    float _width = 4.0f;
    Vec2 _fromCorner = {20.0f, 20.0f};
};
} // namespace engine::ui
