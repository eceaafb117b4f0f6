#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace engine
{
// How one run of text is set. Sizes are in points.
struct TextStyle
{
    std::string _family; // a family the text engine has (see TextEngine)
    float _size = 20.0f;
    bool _bold = false;
    bool _italic = false;
    bool _underline = false;
    float _wrapWidth = 0.0f;   // above 0: wrap at words to this width
    float _lineSpacing = 0.0f; // added between lines
    float _lineHeight = 0.0f;  // above 0: replaces the font's baseline-to-baseline distance
};

// One laid-out text. The size is the natural size: the widest line and the sum
// of the line heights (one line high when empty); "\n" breaks a line. Lines are
// placed by the engine, not by pango, so line spacing and line height apply
// exactly. Drawing uses a y-down space whose origin is the top-left of the text.
class TextLayout final
{
public:
    using Rgba8 = std::array<std::uint8_t, 4>; // straight RGBA

    TextLayout(const std::string& text, const TextStyle& style);
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;

    [[nodiscard]] float width() const
    {
        return _width;
    }
    [[nodiscard]] float height() const
    {
        return _height;
    }
    // The text as laid out: invalid UTF-8 replaced by U+FFFD.
    [[nodiscard]] const std::string& text() const
    {
        return _text;
    }
    [[nodiscard]] int lineCount() const
    {
        return static_cast<int>(_lines.size());
    }

    // One colour per 32-bit character of the text, replacing the source colour
    // for that character; an empty list goes back to the source colour.
    void setCharacterColors(const std::vector<Rgba8>& colors);

    // Lines are aligned within boxWidth by alignX (0 left, 0.5 centre, 1 right).
    void fill(cairo_t* cairo, float x, float y, float boxWidth, float alignX) const;
    // Appends the glyph outlines to the current path (for outlines and glows).
    void appendPath(cairo_t* cairo, float x, float y, float boxWidth, float alignX) const;

private:
    struct Line
    {
        float _left = 0.0f; // logical left edge relative to the line origin
        float _width = 0.0f;
        float _baseline = 0.0f; // from the top of the text
    };

    void measure(const TextStyle& style);
    template <typename Fn>
    void forEachLine(cairo_t* cairo, float x, float y, float boxWidth, float alignX, Fn&& fn) const;

    PangoLayout* _layout = nullptr;
    std::string _text;
    bool _underline = false;
    std::vector<Line> _lines;
    float _width = 0.0f;
    float _height = 0.0f;
};
} // namespace engine
