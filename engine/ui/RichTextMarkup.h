#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/render/TextLayout.h"

namespace engine::ui
{
// One stretch of rich text in one style, or a line break.
struct RichTextRun
{
    std::string _text;
    TextStyle _style;
    Rgb _color = WHITE;
    bool _lineBreak = false;
};

// Reads the rich-text markup: text with XML entities, <font face="file or
// family" size="n" color="#RRGGBB">, <b>, <i>, <u> and <br/>. Text starts in
// the default font at size 20 in white. A "\n" in the text breaks the line too.
class RichTextMarkup final
{
public:
    static constexpr float DEFAULT_FONT_SIZE = 20.0f;

    // The runs in reading order; empty when the markup is not well formed.
    [[nodiscard]] static std::optional<std::vector<RichTextRun>> parse(const std::string& xml);
};
} // namespace engine::ui
