#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine
{
class DrawContext;
class TextLayout;

// How a laid-out text is painted into a box of the current node: where it
// sits, its fill, and its effects, drawn shadow first, then the outline or
// glow, then the glyphs. Effect colours take the opacity on top of their own.
struct TextPaint
{
    Rect _box;
    float _inset = 0.0f;  // kept clear on every side (the outline's room)
    float _alignX = 0.0f; // 0 left, 0.5 centre, 1 right
    float _alignY = 0.0f; // 0 top, 0.5 centre, 1 bottom
    Rgba _fill;           // unless the layout has per-character colours
    std::uint8_t _opacity = 255;
    bool _shadow = false;
    Rgba _shadowColor;
    Vec2 _shadowOffset; // y up
    float _outline = 0.0f;
    Rgba _outlineColor;
    float _glowWidth = 0.0f;
    Rgba _glowColor;
};

class TextPainter final
{
public:
    static void paint(DrawContext& context, const TextLayout& layout, const TextPaint& paint);
};
} // namespace engine
