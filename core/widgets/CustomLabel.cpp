/*
 * Splits a text into one child label per line and places the labels as a block around the node's
 * position. setString rebuilds the labels, and refresh does the layout: bracket recolouring,
 * stacking, then shifts for block anchor and alignment. Setters taking layoutNow can put refresh
 * off, so several changes cost one layout; until it runs, the block size is that of the last one.
 */
#include "core/widgets/CustomLabel.h"

#include <algorithm>
#include <cstddef>

#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using engine::HAlign;
using engine::Label;
using engine::Vec2;

namespace
{
constexpr int LEFT = static_cast<int>(HAlign::LEFT);
constexpr int CENTER = static_cast<int>(HAlign::CENTER);
constexpr int RIGHT = static_cast<int>(HAlign::RIGHT);

// Bytes of the UTF-8 character that starts with this byte; a stray
// continuation byte counts as a character of its own.
std::size_t characterBytes(unsigned char lead)
{
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Bytes are enough here, because a multi-byte UTF-8 character has no byte below 0x80 and so never
// contains a bracket. A "[" inside an open section and a "]" outside one stay as text; recolorLine
// must keep the same rule or its letter indexes drift.
std::string withoutBrackets(const std::string& line)
{
    std::string kept;
    kept.reserve(line.size());
    bool inside = false;
    for (const char byte : line)
    {
        if (!inside && byte == '[')
        {
            inside = true;
            continue;
        }
        if (inside && byte == ']')
        {
            inside = false;
            continue;
        }
        kept.push_back(byte);
    }
    return kept;
}
} // namespace

CustomLabel* CustomLabel::create(const std::string& text, const std::string& fontFile, int fontSize,
                                 float lineGap)
{
    auto* label = new CustomLabel();
    if (!engine::autoreleasedOrNull(label, label->init()))
        return nullptr;
    label->setup(text, fontFile, fontSize, lineGap);
    return label;
}

void CustomLabel::setup(const std::string& text, const std::string& fontFile, int fontSize,
                        float lineGap)
{
    // The fields come first because addLine and refresh, both reached from setString, read them.
    _fontFile = fontFile;
    _lineGap = lineGap;
    _fontSize = fontSize;
    _alignment = LEFT;
    _anchor = Vec2(0.5f, 0.5f);
    _color = engine::WHITE;
    setString(text, true);
}

void CustomLabel::setString(const std::string& text, bool layoutNow)
{
    if (text == _text)
        return;
    _text = text;
    removeLines();
    std::size_t used = 0;
    while (used < _text.size())
    {
        // On the last line find gives npos, which min turns into the text's end. "a\n\nb" gives
        // "a", "" and "b"; a trailing newline adds no empty line.
        const std::size_t end = std::min(_text.find('\n', used), _text.size());
        addLine(_text.substr(used, end - used));
        used = end + 1;
    }
    // addLine gives new labels a centred anchor, so the current alignment must be applied before
    // refresh shifts them.
    setAlignment(static_cast<HAlign>(_alignment), false);
    if (layoutNow)
        refresh();
}

void CustomLabel::removeLines()
{
    while (!_lines.empty())
    {
        removeChild(_lines.back(), true);
        _lines.pop_back();
    }
}

void CustomLabel::addLine(const std::string& line)
{
    Label* label = Label::createTrueType(line, _fontFile, static_cast<float>(_fontSize));
    if (!label)
        return;
    label->setAnchorPoint(Vec2(0.5f, 0.0f));
    label->setColor(_color);
    addChild(label, LINE_Z_ORDER);
    _lines.push_back(label);
}

void CustomLabel::setAlignment(HAlign alignment, bool layoutNow)
{
    _alignment = static_cast<int>(alignment);
    const bool known = _alignment == LEFT || _alignment == CENTER || _alignment == RIGHT;
    if (known)
    {
        // Gives 0, 0.5 or 1 as long as LEFT, CENTER and RIGHT number 0, 1 and 2.
        const Vec2 lineAnchor(0.5f * static_cast<float>(_alignment), 0.0f);
        for (Label* line : _lines)
            line->setAnchorPoint(lineAnchor);
    }
    if (layoutNow)
        refresh();
}

void CustomLabel::setColor(const engine::Rgb& color)
{
    Node::setColor(color);
    _color = color;
    for (Label* line : _lines)
        line->setColor(color);
}

void CustomLabel::setAnchorPoint(Vec2 anchor, bool layoutNow)
{
    _anchor = anchor;
    if (layoutNow)
        refresh();
}

void CustomLabel::setSystemFontSize(float size)
{
    _fontSize = static_cast<int>(size);
    for (Label* line : _lines)
        line->setSystemFontSize(static_cast<float>(_fontSize));
}

void CustomLabel::setSecondaryColor(const engine::Rgb& color, bool layoutNow)
{
    _secondaryColor = color;
    _secondaryOn = true;
    if (layoutNow)
        refresh();
}

void CustomLabel::refresh()
{
    // Must precede stacking, since dropping brackets changes the widths that stackLines measures.
    if (_secondaryOn)
        drawSecondaryColor();
    stackLines();
    shiftLines(0.0f, -_blockHeight * _anchor.y);
    // With every line at x 0, a block of width W spans 0 to W, -W/2 to W/2 or -W to 0, by
    // alignment. For W 100 and anchor 0.5 the shifts are -50, 0 and 50, so each case ends at -50
    // to 50.
    if (_alignment == LEFT)
        shiftLines(-_blockWidth * _anchor.x, 0.0f);
    else if (_alignment == CENTER)
        shiftLines(_blockWidth * (0.5f - _anchor.x), 0.0f);
    else if (_alignment == RIGHT)
        shiftLines(_blockWidth * (1.0f - _anchor.x), 0.0f);
}

void CustomLabel::stackLines()
{
    _blockWidth = 0.0f;
    _blockHeight = 0.0f;
    Vec2 next;
    for (auto it = _lines.rbegin(); it != _lines.rend(); ++it)
    {
        Label* line = *it;
        if (it != _lines.rbegin())
            _blockHeight += _lineGap;
        line->setPosition(next);
        const engine::Size size = line->contentSize();
        next.y += size.height + _lineGap;
        _blockHeight += size.height;
        _blockWidth = std::max(_blockWidth, size.width);
    }
}

void CustomLabel::shiftLines(float dx, float dy)
{
    for (Label* line : _lines)
        line->setPosition(line->positionX() + dx, line->positionY() + dy);
}

void CustomLabel::drawSecondaryColor()
{
    for (Label* line : _lines)
        recolorLine(*line);
}

void CustomLabel::recolorLine(Label& line) const
{
    const std::string original = line.string();
    line.setString(withoutBrackets(original));
    bool inside = false;
    int seen = 0;
    int dropped = 0;
    for (std::size_t i = 0; i < original.size();
         i += characterBytes(static_cast<unsigned char>(original[i])))
    {
        const char byte = original[i];
        const bool opens = !inside && byte == '[';
        const bool closes = inside && byte == ']';
        if (opens || closes)
        {
            inside = opens;
            ++dropped;
        }
        else if (inside)
        {
            // In "a[bc]d", b is character 2 with one bracket dropped before it, so it is letter 1
            // of the stripped line.
            if (engine::Sprite* letter = line.letter(seen - dropped))
                letter->setColor(_secondaryColor);
        }
        ++seen;
    }
}
