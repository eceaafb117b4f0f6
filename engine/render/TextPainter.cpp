/*
 * Paints a laid-out text and its effects into one box of the current node. All drawing happens
 * between enterBox and leaveBox in a y-down space, back to front, so that later passes cover
 * earlier ones.
 */
#include "engine/render/TextPainter.h"

#include <cairo.h>

#include "engine/render/DrawContext.h"
#include "engine/render/TextLayout.h"

namespace engine
{
namespace
{
void setSource(cairo_t* cairo, Rgba color, std::uint8_t opacity)
{
    cairo_set_source_rgba(cairo, color.r / 255.0, color.g / 255.0, color.b / 255.0,
                          color.a * opacity / (255.0 * 255.0));
}
} // namespace

void TextPainter::paint(DrawContext& context, const TextLayout& layout, const TextPaint& paint)
{
    const Size box = paint._box.size;
    const float width = box.width - 2.0f * paint._inset;
    const float x = paint._inset;
    // A centred text 50 high in a box of 100 with inset 5 starts at 5 + 40 * 0.5 = 25.
    const float y =
        paint._inset + (box.height - 2.0f * paint._inset - layout.height()) * paint._alignY;
    const float align = paint._alignX;
    cairo_t* cairo = context.enterBox(paint._box);
    if (paint._shadow)
    {
        setSource(cairo, paint._shadowColor, paint._opacity);
        layout.appendPath(cairo, x + paint._shadowOffset.x, y - paint._shadowOffset.y, width,
                          align);
        // Filling empties the path, so the stroke below has to append the outlines again.
        cairo_fill(cairo);
    }
    // An outline wins over a glow: with both set, only the outline is stroked.
    const bool outline = paint._outline > 0.0f;
    if (outline || paint._glowWidth > 0.0f)
    {
        setSource(cairo, outline ? paint._outlineColor : paint._glowColor, paint._opacity);
        // The stroke is centred on the glyph edge, so it reaches out by half its width.
        cairo_set_line_width(cairo, outline ? 2.0 * paint._outline : paint._glowWidth);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        layout.appendPath(cairo, x, y, width, align);
        cairo_stroke(cairo);
    }
    // The fill's alpha is used as it stands; _opacity applies to the effects only.
    setSource(cairo, paint._fill, 255);
    layout.fill(cairo, x, y, width, align);
    context.leaveBox();
}
} // namespace engine
