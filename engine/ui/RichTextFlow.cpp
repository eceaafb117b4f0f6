/*
 * Breaks styled runs into lines and places each line's parts as boxes, with y growing upwards and
 * lines going down from the given top. LineBreaker cuts the runs into words, measures them and
 * collects them into lines, and flow() then turns the lines into pieces. Each piece belongs to one
 * run, so it has a single style and color.
 */
#include "engine/ui/RichTextFlow.h"

#include <algorithm>
#include <utility>

#include "engine/base/Utf.h"

namespace engine::ui
{
namespace
{
// Scripts written without spaces may break between any two characters.
constexpr char32_t FIRST_WIDE_CHARACTER = 0x2E80;

// The text that one run puts on one line; _run is an index into the runs given to flow().
struct Placed
{
    std::size_t _run = 0;
    std::string _text;
};

struct Line
{
    std::vector<Placed> _parts;
    float _width = 0.0f;
    float _height = 0.0f;
};

float textWidth(const std::string& text, const TextStyle& style)
{
    return TextLayout(text, style).width();
}

// An empty text is enough, since only the height that the style gives is wanted.
float lineHeight(const TextStyle& style)
{
    return TextLayout("", style).height();
}

bool isSpace(char32_t c)
{
    return c == U' ' || c == U'\t';
}

// Words with their trailing spaces; a wide character is a word of its own.
std::vector<std::u32string> words(const std::u32string& text)
{
    std::vector<std::u32string> found;
    std::u32string word;
    for (char32_t c : text)
    {
        const bool breakBefore =
            !word.empty() && ((!isSpace(c) && isSpace(word.back())) || c >= FIRST_WIDE_CHARACTER ||
                              word.back() >= FIRST_WIDE_CHARACTER);
        // A space never starts a new word after other text, so it stays with the word before it,
        // even after a wide character.
        if (breakBefore && !isSpace(c))
            found.push_back(std::exchange(word, {}));
        word.push_back(c);
    }
    if (!word.empty())
        found.push_back(word);
    return found;
}

class LineBreaker
{
public:
    LineBreaker(const std::vector<RichTextRun>& runs, float wrapWidth)
        : _runs(runs), _wrapWidth(wrapWidth)
    {
        // There is at least one line from the start, so _lines.back() is valid throughout.
        _lines.emplace_back();
    }

    // Can be called only once, as it moves the lines out.
    std::vector<Line> breakLines()
    {
        for (std::size_t i = 0; i < _runs.size(); ++i)
            addRun(i);
        for (Line& line : _lines)
            if (line._height <= 0.0f)
                line._height = _lastHeight;
        return std::move(_lines);
    }

private:
    void addRun(std::size_t index)
    {
        const RichTextRun& run = _runs[index];
        _lastHeight = lineHeight(run._style);
        if (run._lineBreak)
        {
            Line& line = _lines.back();
            line._height = std::max(line._height, _lastHeight);
            _lines.emplace_back();
            return;
        }
        std::u32string text;
        if (!utf8ToUtf32(run._text, text))
        {
            // Text that is not valid UTF-8 cannot be cut into words, so it is placed whole and
            // never wrapped.
            place(index, run._text, textWidth(run._text, run._style));
            return;
        }
        for (const std::u32string& word : words(text))
            addWord(index, word);
    }

    void addWord(std::size_t index, const std::u32string& word)
    {
        const TextStyle& style = _runs[index]._style;
        std::string utf8;
        if (!utf32ToUtf8(word, utf8))
            return;
        const float width = textWidth(utf8, style);
        // Trailing spaces count towards the width. With a wrap width of 100 and 70 used, a word of
        // 40 would reach 110 and goes to the next line.
        if (_wrapWidth <= 0.0f || _lines.back()._width + width <= _wrapWidth)
        {
            place(index, utf8, width);
            return;
        }
        // Only a line already in use is ended, so an overlong word leaves no empty line before it.
        if (_lines.back()._width > 0.0f)
            _lines.emplace_back();
        // A single character is placed even when it is wider than the line; without this the split
        // below would recurse forever.
        if (width <= _wrapWidth || word.size() == 1)
        {
            place(index, utf8, width);
            return;
        }
        // A word wider than a whole line is broken between characters, which fill this line and
        // then wrap like words.
        for (char32_t c : word)
            addWord(index, std::u32string(1, c));
    }

    void place(std::size_t index, const std::string& text, float width)
    {
        Line& line = _lines.back();
        // Words of the same run are joined, so a run gives at most one part per line.
        if (!line._parts.empty() && line._parts.back()._run == index)
            line._parts.back()._text += text;
        else
            line._parts.push_back({index, text});
        line._width += width;
        line._height = std::max(line._height, lineHeight(_runs[index]._style));
    }

    const std::vector<RichTextRun>& _runs;
    float _wrapWidth;
    float _lastHeight = 0.0f;
    std::vector<Line> _lines;
};
} // namespace

RichTextFlow::Result RichTextFlow::flow(const std::vector<RichTextRun>& runs, float wrapWidth,
                                        float top)
{
    Result result;
    // Without this, LineBreaker would report one empty line for no runs at all.
    if (runs.empty())
        return result;
    const std::vector<Line> lines = LineBreaker(runs, wrapWidth).breakLines();
    float y = top;
    for (const Line& line : lines)
    {
        float x = 0.0f;
        float width = 0.0f;
        for (const Placed& part : line._parts)
        {
            const RichTextRun& run = runs[part._run];
            // The joined text is measured anew here; the widths summed in LineBreaker only decide
            // where lines break.
            auto layout = std::make_shared<TextLayout>(part._text, run._style);
            const Size size{layout->width(), layout->height()};
            result._pieces.push_back({part._text,
                                      Rect(x, y - line._height, size.width, size.height),
                                      run._color, std::move(layout)});
            x += size.width;
            width = x;
        }
        result._size.width = std::max(result._size.width, width);
        result._size.height += line._height;
        y -= line._height;
    }
    result._lineCount = static_cast<int>(lines.size());
    return result;
}
} // namespace engine::ui
