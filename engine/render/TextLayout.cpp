/*
 * Turns a string and a style into measured lines that cairo can draw. The constructor gives pango
 * the font, wrap width, attributes and text, and measures last, since the line extents depend on
 * all of them. Measuring stores a baseline and a width for each line; both drawing calls then walk
 * those records alongside pango's own lines, so the two must stay in step. Recolouring swaps the
 * attribute list without measuring again.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include <pango/pangocairo.h>

#include "engine/render/TextEngine.h"

namespace engine
{
namespace
{
// Pango counts in 1/1024 of a unit. Adding 0.5 before the cast rounds to the nearest unit, which
// holds for values that are not negative: 10.3 points become 10547.
int pangoUnits(float points)
{
    return static_cast<int>(points * static_cast<float>(PANGO_SCALE) + 0.5f);
}

float points(int units)
{
    return static_cast<float>(units) / static_cast<float>(PANGO_SCALE);
}

// The caller frees the result. Sizes below 1 are raised to 1, and an absolute size does not depend
// on the font map's resolution.
PangoFontDescription* describeFont(const TextStyle& style)
{
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style._family.c_str());
    pango_font_description_set_absolute_size(font, std::max(1.0f, style._size) * PANGO_SCALE);
    pango_font_description_set_weight(font, style._bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, style._italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

// Byte offset of every 32-bit character, plus the end.
std::vector<unsigned> characterOffsets(const std::string& text)
{
    std::vector<unsigned> offsets;
    for (unsigned i = 0; i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            offsets.push_back(i);
    offsets.push_back(static_cast<unsigned>(text.size()));
    return offsets;
}

// Invalid bytes become U+FFFD, as pango needs valid UTF-8.
std::string validUtf8(const std::string& text)
{
    if (g_utf8_validate(text.c_str(), static_cast<gssize>(text.size()), nullptr))
        return text;
    gchar* valid = g_utf8_make_valid(text.c_str(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

// Widens 8 bits to 16 so that both ends map exactly: 0 stays 0 and 255 * 257 is 65535.
guint16 channel16(std::uint8_t value)
{
    return static_cast<guint16>(value * 257);
}
} // namespace

TextLayout::TextLayout(const std::string& text, const TextStyle& style)
    : _text(validUtf8(text)), _underline(style._underline)
{
    _layout = pango_layout_new(TextEngine::instance().context());
    PangoFontDescription* font = describeFont(style);
    pango_layout_set_font_description(_layout, font);
    pango_font_description_free(font);
    if (style._wrapWidth > 0.0f)
    {
        pango_layout_set_width(_layout, pangoUnits(style._wrapWidth));
        // Breaks between words, and inside a word only when it is too wide for a line of its own.
        pango_layout_set_wrap(_layout, PANGO_WRAP_WORD_CHAR);
    }
    // Even without colours this installs the underline, which travels in the same attribute list.
    setCharacterColors({});
    pango_layout_set_text(_layout, _text.c_str(), static_cast<int>(_text.size()));
    measure(style);
}

TextLayout::~TextLayout()
{
    g_object_unref(_layout);
}

// Stacks the lines from the top, with spacing between them but not after the last. Two lines of
// natural height 20 and ascent 16, with line height 30 and spacing 4, get baselines 0 + 16 + 5 =
// 21 and 34 + 16 + 5 = 55, and the total height is 64. It appends to _lines, so it must run once
// per layout.
void TextLayout::measure(const TextStyle& style)
{
    PangoLayoutIter* iter = pango_layout_get_iter(_layout);
    float top = 0.0f;
    do
    {
        PangoRectangle logical;
        pango_layout_iter_get_line_extents(iter, nullptr, &logical);
        const float ascent = points(pango_layout_iter_get_baseline(iter) - logical.y);
        const float natural = points(logical.height);
        const float height = style._lineHeight > 0.0f ? style._lineHeight : natural;
        if (!_lines.empty())
            top += style._lineSpacing;
        // A replaced line height keeps the glyphs centred in their slot.
        const float baseline = top + ascent + (height - natural) / 2.0f;
        _lines.push_back({points(logical.x), points(logical.width), baseline});
        _width = std::max(_width, points(logical.width));
        top += height;
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    _height = top;
}

void TextLayout::setCharacterColors(const std::vector<Rgba8>& colors)
{
    PangoAttrList* attributes = pango_attr_list_new();
    if (_underline)
        pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    const std::vector<unsigned> offsets = characterOffsets(_text);
    // Spare colours are ignored, and characters beyond the list keep the source colour. The
    // offsets always end with the text size, so the subtraction gives 0 for an empty text and
    // cannot wrap round.
    const std::size_t count = std::min(colors.size(), offsets.size() - 1);
    for (std::size_t i = 0; i < count; ++i)
    {
        const Rgba8& color = colors[i];
        PangoAttribute* foreground = pango_attr_foreground_new(
            channel16(color[0]), channel16(color[1]), channel16(color[2]));
        // Pango reads an alpha of 0 as "not set", so a hidden character gets the
        // smallest visible-to-pango alpha instead, which rounds to nothing.
        const guint16 alphaValue = std::max<guint16>(1, channel16(color[3]));
        PangoAttribute* alpha = pango_attr_foreground_alpha_new(alphaValue);
        for (PangoAttribute* attribute : {foreground, alpha})
        {
            // Pango ranges are in bytes with an exclusive end. For the text aéb the offsets are 0,
            // 1, 3 and 4, so the second colour covers bytes 1 and 2.
            attribute->start_index = offsets[i];
            attribute->end_index = offsets[i + 1];
            pango_attr_list_insert(attributes, attribute);
        }
    }
    // The layout takes its own reference to the list, and the list owns the attributes inserted
    // above, so one unref releases everything held here.
    pango_layout_set_attributes(_layout, attributes);
    pango_attr_list_unref(attributes);
}

template <typename Fn>
void TextLayout::forEachLine(cairo_t* cairo, float x, float y, float boxWidth, float alignX,
                             Fn&& fn) const
{
    const int count = pango_layout_get_line_count(_layout);
    for (int i = 0; i < count && i < lineCount(); ++i)
    {
        const Line& line = _lines[static_cast<std::size_t>(i)];
        const float left = x + (boxWidth - line._width) * alignX - line._left;
        cairo_move_to(cairo, left, y + line._baseline);
        fn(pango_layout_get_line_readonly(_layout, i));
    }
}

// Characters with a colour attribute use it; the others take the cairo source the caller has set.
void TextLayout::fill(cairo_t* cairo, float x, float y, float boxWidth, float alignX) const
{
    forEachLine(cairo, x, y, boxWidth, alignX,
                [cairo](PangoLayoutLine* line) { pango_cairo_show_layout_line(cairo, line); });
}

// Filling or stroking is left to the caller. Character colours have no effect here, since a path
// carries only shapes.
void TextLayout::appendPath(cairo_t* cairo, float x, float y, float boxWidth, float alignX) const
{
    forEachLine(cairo, x, y, boxWidth, alignX,
                [cairo](PangoLayoutLine* line) { pango_cairo_layout_line_path(cairo, line); });
}
} // namespace engine
