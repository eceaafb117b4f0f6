#include "engine/ui/ScrollBar.h"

#include <algorithm>

#include "engine/base/Rect.h"
#include "engine/render/DrawContext.h"

namespace engine::ui
{
namespace
{
struct Span
{
    float _start = 0.0f;
    float _length = 0.0f;
};

// Where along a track of the view's extent the bar sits: its length is the
// shown fraction, its place how far the content has scrolled.
Span barSpan(float view, float inner, float position, float inset)
{
    const float track = view - 2.0f * inset;
    const float length = track * view / inner;
    const float scrolled = std::clamp(-position / (inner - view), 0.0f, 1.0f);
    return {inset + (track - length) * scrolled, length};
}
} // namespace

void ScrollBar::draw(DrawContext& context, Size view, Size inner, Vec2 innerPosition, bool vertical,
                     bool horizontal) const
{
    if (!_enabled)
        return;
    const Rgba color{_color.r, _color.g, _color.b, _opacity};
    if (vertical && inner.height > view.height)
    {
        const Span span = barSpan(view.height, inner.height, innerPosition.y, _fromCorner.y);
        context.fillRect(
            Rect(view.width - _fromCorner.x - _width * 0.5f, span._start, _width, span._length),
            color);
    }
    if (horizontal && inner.width > view.width)
    {
        const Span span = barSpan(view.width, inner.width, innerPosition.x, _fromCorner.x);
        context.fillRect(Rect(span._start, _fromCorner.y - _width * 0.5f, span._length, _width),
                         color);
    }
}
} // namespace engine::ui
