#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/ui/RichTextMarkup.h"

namespace engine::ui
{
// One laid-out piece: a run's text on one line. The box is in the widget's
// space (y up), its top at the line's top less the difference in height, so
// that pieces of one line share their bottom.
struct RichTextPiece
{
    std::string _text;
    Rect _box;
    Rgb _color = WHITE;
    std::shared_ptr<TextLayout> _layout;
};

// Breaks rich-text runs into lines: at words, and between any two CJK
// characters, when a width is given; a word wider than the whole width breaks
// between characters. Lines stack from `top` downwards.
class RichTextFlow final
{
public:
    struct Result
    {
        std::vector<RichTextPiece> _pieces;
        Size _size; // the widest line and the sum of the line heights
        int _lineCount = 0;
    };

    // wrapWidth 0: lines break only at line breaks.
    [[nodiscard]] static Result flow(const std::vector<RichTextRun>& runs, float wrapWidth,
                                     float top);
};
} // namespace engine::ui
