/*
 * Draws pictures, placeholders and plain boxes through cairo in the space of the current node, and
 * notes them in the draw list in world coordinates. beginNode() must come first, since it sets the
 * node and the two transforms that the other calls read. Each drawing call saves the cairo state,
 * loads the node's matrix and restores the state afterwards, so nothing leaks into the next call;
 * only pushClip() leaves its state open, for popClip() to close.
 */
#include "engine/render/DrawContext.h"

#include <cmath>

#include <cairo.h>

#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"

namespace engine
{
namespace
{
constexpr float PLACEHOLDER_TEXT_SIZE = 10.0f;
constexpr double PLACEHOLDER_FILL_ALPHA = 0.5;
constexpr double PLACEHOLDER_GREY = 0.5;
constexpr double PLACEHOLDER_OUTLINE_GREY = 0.85;
constexpr double PLACEHOLDER_OUTLINE_PIXELS = 1.0;

cairo_matrix_t cairoMatrix(const AffineTransform& t)
{
    cairo_matrix_t matrix;
    cairo_matrix_init(&matrix, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return matrix;
}

double unit(std::uint8_t value)
{
    return value / 255.0;
}

// Maps the frame's y-down picture space onto its place in the texture; a
// rotated frame is stored a quarter turn clockwise.
cairo_matrix_t textureMatrix(const PictureFrame& frame)
{
    // A cairo pattern matrix leads from the drawing to the texture, not back. For a rotated 30 x
    // 20 frame at (100, 50), the picture's corner (0, 0) reads texture point (120, 50) and (30,
    // 20) reads (100, 80), so the stored area is 20 wide and 30 high.
    const Rect& rect = frame.rect();
    cairo_matrix_t matrix;
    if (frame.isRotated())
        cairo_matrix_init(&matrix, 0.0, 1.0, -1.0, 0.0, rect.minX() + rect.size.height,
                          rect.minY());
    else
        cairo_matrix_init_translate(&matrix, rect.minX(), rect.minY());
    return matrix;
}
} // namespace

DrawContext::DrawContext(cairo_t* cairo, const AffineTransform& worldToPixel,
                         std::vector<DrawItem>& list, LabelCache& placeholderLabels)
    : _cairo(cairo), _worldToPixel(worldToPixel), _list(list), _placeholderLabels(placeholderLabels)
{
}

void DrawContext::beginNode(const Node& node)
{
    _node = &node;
    _nodeToWorld = node.nodeToWorldTransform();
    _nodeToPixel = _worldToPixel.concat(_nodeToWorld);
}

void DrawContext::applyNodeMatrix()
{
    const cairo_matrix_t matrix = cairoMatrix(_nodeToPixel);
    cairo_set_matrix(_cairo, &matrix);
}

void DrawContext::drawPicture(const PictureFrame& frame, const Rect& box, const PictureStyle& style)
{
    // Returns before recording, so an empty frame or box leaves no entry in the draw list.
    if (frame.isEmpty() || box.size.width <= 0.0f || box.size.height <= 0.0f)
        return;
    const Texture& texture = *frame.texture();
    if (!texture.hasArt())
    {
        // drawPlaceholder makes the entry itself, hence the return before the record call below.
        drawPlaceholder(box, style._name.empty() ? texture.name() : style._name, style._opacity,
                        style._kind, style._record);
        return;
    }
    // Recorded before the opacity test: a fully transparent picture is still listed.
    if (style._record)
        record(style._kind, style._name, box, style._color, style._opacity, false);
    if (style._opacity == 0)
        return;
    cairo_t* cairo = enterBox(box);
    if (style._flipX)
    {
        // Moving by the width first brings the mirrored picture back into the box: in a box 100
        // wide, x = 10 lands at 90.
        cairo_translate(cairo, box.size.width, 0.0);
        cairo_scale(cairo, -1.0, 1.0);
    }
    if (style._flipY)
    {
        cairo_translate(cairo, 0.0, box.size.height);
        cairo_scale(cairo, 1.0, -1.0);
    }
    const Size original = frame.originalSize();
    // The scale comes from the untrimmed size, so a trimmed frame keeps its margins: an original
    // 50 wide in a box of 100 doubles, and a trimmed box starting at 5 is drawn from 10.
    cairo_scale(cairo, box.size.width / original.width, box.size.height / original.height);
    const Rect trimmed = frame.trimmedBox();
    cairo_translate(cairo, trimmed.minX(), trimmed.minY());
    cairo_pattern_t* pattern =
        cairo_pattern_create_for_surface(texture.tintedSurface(style._color));
    const cairo_matrix_t matrix = textureMatrix(frame);
    cairo_pattern_set_matrix(pattern, &matrix);
    cairo_pattern_set_filter(pattern,
                             texture.isAliased() ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    // Cairo fixes the pattern to the matrix in force at this call, so the moves and scales above
    // have to come before it.
    cairo_set_source(cairo, pattern);
    cairo_rectangle(cairo, 0.0, 0.0, trimmed.size.width, trimmed.size.height);
    // Filling is cheaper than clipping; only translucent pictures need the clip.
    if (style._opacity == 255)
    {
        cairo_fill(cairo);
    }
    else
    {
        // The clip lasts until leaveBox() restores the state.
        cairo_clip(cairo);
        cairo_paint_with_alpha(cairo, unit(style._opacity));
    }
    // Drops only this function's reference; the cairo context holds its own while the pattern is
    // its source.
    cairo_pattern_destroy(pattern);
    leaveBox();
}

void DrawContext::drawPlaceholder(const Rect& box, const std::string& name, std::uint8_t opacity,
                                  DrawKind kind, bool recorded)
{
    // Comes before the size and opacity test, so a placeholder that paints nothing is still
    // listed. Without a current node the colour is white.
    if (recorded)
        record(kind, name, box, _node != nullptr ? _node->effectiveColor() : WHITE, opacity, true);
    if (opacity == 0 || box.size.width <= 0.0f || box.size.height <= 0.0f)
        return;
    const double alpha = unit(opacity);
    cairo_t* cairo = enterBox(box);
    cairo_rectangle(cairo, 0.0, 0.0, box.size.width, box.size.height);
    cairo_set_source_rgba(cairo, PLACEHOLDER_GREY, PLACEHOLDER_GREY, PLACEHOLDER_GREY,
                          PLACEHOLDER_FILL_ALPHA * alpha);
    // Keeps the path, which the outline and then the clip use again.
    cairo_fill_preserve(cairo);
    double lineWidth = PLACEHOLDER_OUTLINE_PIXELS;
    double ignored = 0.0;
    // Turns one pixel into the node's units, so the outline does not thicken with the node's
    // scale: at 2 pixels per point the width becomes 0.5. A mirrored node gives a negative length,
    // hence the abs below.
    cairo_device_to_user_distance(cairo, &lineWidth, &ignored);
    cairo_set_line_width(cairo, std::abs(lineWidth));
    cairo_set_source_rgba(cairo, PLACEHOLDER_OUTLINE_GREY, PLACEHOLDER_OUTLINE_GREY,
                          PLACEHOLDER_OUTLINE_GREY, alpha);
    cairo_stroke_preserve(cairo);
    // Keeps a long name from running out of the box.
    cairo_clip(cairo);
    // The cache belongs to the caller and outlives this context. A new name yields a null entry,
    // and its layout is built once, below.
    auto& label = _placeholderLabels[name];
    if (!label)
    {
        TextStyle style;
        style._family = TextEngine::DEFAULT_FAMILY;
        style._size = PLACEHOLDER_TEXT_SIZE;
        label = std::make_unique<TextLayout>(name, style);
    }
    cairo_set_source_rgba(cairo, 1.0, 1.0, 1.0, alpha);
    // Centres the label vertically: a box 40 high and a label 12 high give a top of 14.
    label->fill(cairo, 0.0f, (box.size.height - label->height()) / 2.0f, box.size.width, 0.5f);
    leaveBox();
}

void DrawContext::fillRect(const Rect& box, Rgba color)
{
    record(DrawKind::SHAPE, "", box, color.rgb(), color.a, false);
    cairo_save(_cairo);
    applyNodeMatrix();
    cairo_rectangle(_cairo, box.minX(), box.minY(), box.size.width, box.size.height);
    cairo_set_source_rgba(_cairo, unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    cairo_fill(_cairo);
    cairo_restore(_cairo);
}

void DrawContext::strokeRect(const Rect& box, Rgba color, float lineWidth)
{
    record(DrawKind::SHAPE, "", box, color.rgb(), color.a, false);
    cairo_save(_cairo);
    applyNodeMatrix();
    cairo_rectangle(_cairo, box.minX(), box.minY(), box.size.width, box.size.height);
    // Measured in the node's points, so unlike the placeholder's outline it grows with the node's
    // scale.
    cairo_set_line_width(_cairo, lineWidth);
    cairo_set_source_rgba(_cairo, unit(color.r), unit(color.g), unit(color.b), unit(color.a));
    cairo_stroke(_cairo);
    cairo_restore(_cairo);
}

void DrawContext::pushClip(const Rect& box)
{
    // Stays open until popClip(), so the two calls must pair up and nest. An inner clip can only
    // narrow an outer one.
    cairo_save(_cairo);
    applyNodeMatrix();
    cairo_rectangle(_cairo, box.minX(), box.minY(), box.size.width, box.size.height);
    cairo_clip(_cairo);
}

void DrawContext::popClip()
{
    cairo_restore(_cairo);
}

cairo_t* DrawContext::enterBox(const Rect& box)
{
    cairo_save(_cairo);
    applyNodeMatrix();
    // Puts the origin at the top edge and turns y downwards: for a box from y = 10 to 30, inner y
    // = 0 is node y = 30 and inner y = 20 is node y = 10.
    cairo_translate(_cairo, box.minX(), box.maxY());
    cairo_scale(_cairo, 1.0, -1.0);
    return _cairo;
}

void DrawContext::leaveBox()
{
    cairo_restore(_cairo);
}

void DrawContext::record(DrawKind kind, const std::string& content, const Rect& box, Rgb color,
                         std::uint8_t opacity, bool placeholder)
{
    // The entry keeps a bare pointer to the node, usable only while that node lives.
    _list.push_back({_node, kind, content, _nodeToWorld.apply(box), color, opacity, placeholder});
}
} // namespace engine
