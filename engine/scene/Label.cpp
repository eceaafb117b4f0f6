/*
 * Lays out and draws text from a TrueType font, a system font or a character atlas, as _kind
 * selects. Setters that affect measurements go through relayout, which rebuilds the layout or
 * atlas cells and sets the content size; alignment, shadow and glow are read only when drawing.
 * Letter nodes are made on demand, and characterColors merges their colour, opacity and visibility
 * into the colours used by both drawing paths.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/base/Utf.h"
#include "engine/render/DrawContext.h"
#include "engine/render/TextEngine.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextPainter.h"

namespace engine
{
namespace
{
// Lower bound for the font size, and the point where shrinking stops.
constexpr float MIN_FONT_SIZE = 1.0f;
constexpr float GLOW_WIDTH_PER_POINT = 0.15f;

// Left/top, centre, right/bottom; values cast from data are clamped.
constexpr float ALIGN_FACTORS[] = {0.0f, 0.5f, 1.0f};

template <typename Align> float alignFactor(Align align)
{
    return ALIGN_FACTORS[std::clamp(static_cast<int>(align), 0, 2)];
}

// Multiplies two channels with 255 as one, rounding down: 128 times 128 gives 64, and 255 leaves
// the other value unchanged.
std::uint8_t times(std::uint8_t a, std::uint8_t b)
{
    return static_cast<std::uint8_t>(a * b / 255);
}

Rgb times(Rgb a, Rgb b)
{
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b)};
}

// In the fallback, UTF-8 continuation bytes (10xxxxxx) add nothing: the bytes C3 A9 FF add two
// entries, C3 and FF.
std::u32string decode(const std::string& text)
{
    std::u32string characters;
    if (utf8ToUtf32(text, characters))
        return characters;
    // Undecodable bytes each count as one character, as the layout shows them.
    for (unsigned char byte : text)
        if ((byte & 0xC0) != 0x80)
            characters.push_back(byte);
    return characters;
}

// Runs fill only when init succeeded, so the factories can set fields and lay out without
// checking; otherwise the answer is null.
template <typename Fill> Label* made(Label* label, Fill&& fill)
{
    Label* result = autoreleasedOrNull(label, label->init());
    if (result != nullptr)
        fill(*result);
    return result;
}
} // namespace

Label::Label()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // Letters are nodes under the label, and characterColors relies on the label's opacity being
    // part of their effective opacity.
    setOpacityCascades(true);
    setColorCascades(true);
}

Label::~Label() = default;

Label* Label::createTrueType(const std::string& text, const std::string& fontFile, float size,
                             Size dimensions, HAlign hAlign, VAlign vAlign)
{
    return made(new Label(),
                [&](Label& label)
                {
                    label._kind = FontKind::TRUETYPE;
                    label._trueType = {fontFile, size};
                    // Looked up once and stored, because fontFamily is asked again for every
                    // layout, including each shrinking step.
                    label._trueTypeFamily = TextEngine::instance().familyForFontName(fontFile);
                    label._text = text;
                    label._dimensions = dimensions;
                    label._hAlign = hAlign;
                    label._vAlign = vAlign;
                    // Comes last, since the layout reads the fields set above.
                    label.relayout();
                });
}

Label* Label::createSystem(const std::string& text, const std::string& family, float size,
                           Size dimensions, HAlign hAlign, VAlign vAlign)
{
    return made(new Label(),
                [&](Label& label)
                {
                    label._kind = FontKind::SYSTEM;
                    label._systemFont = family;
                    label._systemFontSize = size;
                    label._text = text;
                    label._dimensions = dimensions;
                    label._hAlign = hAlign;
                    label._vAlign = vAlign;
                    label.relayout();
                });
}

Label* Label::createAtlas(const std::string& text, const std::string& atlasFile, float cellWidth,
                          float cellHeight, int firstChar)
{
    return made(new Label(),
                [&](Label& label)
                {
                    label._kind = FontKind::ATLAS;
                    // The atlas has to exist before relayout, which picks its cells and takes the
                    // content size from it.
                    label._atlas =
                        CharacterAtlas(atlasFile, Size(cellWidth, cellHeight), firstChar);
                    label._text = text;
                    label.relayout();
                });
}

void Label::setString(const std::string& text)
{
    // The same text keeps the current layout and letters.
    if (text == _text)
        return;
    _text = text;
    relayout();
}

void Label::setTrueTypeConfig(const TrueTypeConfig& config)
{
    // Turns a label of another kind, even an atlas one, into a TrueType label.
    _kind = FontKind::TRUETYPE;
    _trueType = config;
    _trueTypeFamily = TextEngine::instance().familyForFontName(config._fontFile);
    relayout();
}

// An atlas label has a fixed cell size, so the value is ignored there.
void Label::setFontSize(float size)
{
    if (_kind == FontKind::TRUETYPE)
        _trueType._fontSize = size;
    else if (_kind == FontKind::SYSTEM)
        _systemFontSize = size;
    relayout();
}

void Label::setSystemFontName(const std::string& family)
{
    // Atlas labels stay as they are, but a TrueType label becomes a system one and from then on
    // uses _systemFontSize.
    if (_kind == FontKind::ATLAS)
        return;
    _systemFont = family;
    _kind = FontKind::SYSTEM;
    relayout();
}

void Label::setSystemFontSize(float size)
{
    // Stored for other kinds too, ready for a later switch to a system font.
    _systemFontSize = size;
    if (_kind == FontKind::SYSTEM)
        relayout();
}

// The family is matched again during each layout, so laying out anew picks up a changed match.
void Label::refreshSystemFont()
{
    if (_kind == FontKind::SYSTEM)
        relayout();
}

void Label::setDimensions(Size dimensions)
{
    _dimensions = dimensions;
    relayout();
}

void Label::setHorizontalAlignment(HAlign align)
{
    // Needs no new layout: drawFont turns the alignment into a factor on each draw.
    _hAlign = align;
}

void Label::setVerticalAlignment(VAlign align)
{
    _vAlign = align;
}

void Label::setLineSpacing(float spacing)
{
    _lineSpacing = spacing;
    relayout();
}

void Label::setLineHeight(float height)
{
    _lineHeight = height;
    relayout();
}

void Label::setOverflow(Overflow overflow)
{
    _overflow = overflow;
    relayout();
}

void Label::enableShadow(const Rgba& color, Vec2 offset, float blurRadius)
{
    // A shadow does not count towards the content size, so nothing is laid out again.
    _shadowEnabled = true;
    _shadowColor = color;
    _shadowOffset = offset;
    _shadowBlur = blurRadius;
}

void Label::enableOutline(const Rgba& color, float size)
{
    if (_kind == FontKind::ATLAS)
        return;
    _outlineColor = color;
    _outlineSize = std::max(0.0f, size);
    // The outline widens the measured size and can make the text shrink further, so the layout
    // must be redone.
    relayout();
}

void Label::enableGlow(const Rgba& color)
{
    if (_kind != FontKind::TRUETYPE)
        return;
    _glowEnabled = true;
    _glowColor = color;
}

void Label::disableEffect()
{
    _shadowEnabled = false;
    _glowEnabled = false;
    _outlineSize = 0.0f;
    relayout();
}

void Label::disableEffect(TextEffect effect)
{
    if (effect == TextEffect::SHADOW)
        _shadowEnabled = false;
    else if (effect == TextEffect::GLOW)
        _glowEnabled = false;
    else if (effect == TextEffect::OUTLINE)
    {
        _outlineSize = 0.0f;
        relayout();
    }
}

// Several effects can be on at once; this reports one, with outline before glow and glow before
// shadow. effectColor follows the same order.
TextEffect Label::effectType() const
{
    if (_outlineSize > 0.0f)
        return TextEffect::OUTLINE;
    if (_glowEnabled)
        return TextEffect::GLOW;
    if (_shadowEnabled)
        return TextEffect::SHADOW;
    return TextEffect::NORMAL;
}

Rgba Label::effectColor() const
{
    switch (effectType())
    {
    case TextEffect::OUTLINE:
        return _outlineColor;
    case TextEffect::GLOW:
        return _glowColor;
    case TextEffect::SHADOW:
        return _shadowColor;
    case TextEffect::NORMAL:
        break;
    }
    return Rgba();
}

Sprite* Label::letter(int index)
{
    if (index < 0 || index >= stringLength())
        return nullptr;
    // The first request makes the letters for the whole text, because colours are matched to
    // characters by index. Once they exist, drawFont also switches to per-character colours.
    if (_letters.empty())
        for (int i = 0; i < stringLength(); ++i)
        {
            LabelLetter* made = LabelLetter::create();
            _letters.pushBack(made);
            addRendererChild(made, 0, Node::NO_TAG);
        }
    return _letters[static_cast<std::size_t>(index)];
}

void Label::relayout()
{
    const std::u32string characters = decode(_text);
    // Compared before _characters is overwritten. An unchanged text with a full set of letters
    // keeps them, so their colours survive a new font size or outline.
    if (characters != _characters || characters.size() != _letters.size())
    {
        // A new text drops every letter with its own colour.
        removeAllRendererChildren(true);
        _letters.clear();
    }
    _characters = characters;
    // The new layout has no per-character colours yet; emptying this makes drawFont set them
    // again.
    _shownColors.clear();
    if (_kind == FontKind::ATLAS)
        layOutAtlas();
    else
        layOutFont();
}

std::string Label::fontFamily() const
{
    if (_kind == FontKind::TRUETYPE)
        return _trueTypeFamily;
    return TextEngine::instance().matchFamily(_systemFont);
}

std::unique_ptr<TextLayout> Label::makeLayout(float size) const
{
    TextStyle style;
    style._family = fontFamily();
    style._size = size;
    style._wrapWidth = _dimensions.width > 0.0f ? _dimensions.width : 0.0f;
    style._lineSpacing = _lineSpacing;
    style._lineHeight = _lineHeight;
    return std::make_unique<TextLayout>(_text, style);
}

void Label::layOutFont()
{
    const float size = std::max(MIN_FONT_SIZE, _kind == FontKind::TRUETYPE ? _trueType._fontSize
                                                                           : _systemFontSize);
    // The size really used is kept apart from the configured one, so every layout starts from the
    // configured size and text can grow back when the box does.
    _shownFontSize = size;
    _layout = makeLayout(size);
    // Shrinking needs a limit in both directions; with either dimension at zero the text keeps its
    // size.
    const bool shrinks =
        _overflow == Overflow::SHRINK && _dimensions.width > 0.0f && _dimensions.height > 0.0f;
    // The outline takes room on both sides, so a size of 2 adds 4 to width and height.
    const float extra = 2.0f * _outlineSize;
    auto fits = [&](const TextLayout& layout)
    {
        return layout.height() + extra <= _dimensions.height &&
               layout.width() + extra <= _dimensions.width;
    };
    // Drops one point at a time and measures again. From 2.5 the sizes are 1.5 and then 1, where
    // the loop ends even if the text still does not fit.
    while (shrinks && _shownFontSize > MIN_FONT_SIZE && !fits(*_layout))
    {
        _shownFontSize = std::max(MIN_FONT_SIZE, _shownFontSize - 1.0f);
        _layout = makeLayout(_shownFontSize);
    }
    // A given dimension wins over the measured one. With dimensions 200 by 0, a layout of 150 by
    // 30 and an outline of 2, the content size is 200 by 34.
    const float width = _dimensions.width > 0.0f ? _dimensions.width : _layout->width() + extra;
    const float height = _dimensions.height > 0.0f ? _dimensions.height : _layout->height() + extra;
    setContentSize(Size(width, height));
}

void Label::layOutAtlas()
{
    // Drops a layout left from a font kind; drawAtlas works from the cells alone.
    _layout.reset();
    _atlas.setCharacters(_characters);
    setContentSize(_atlas.size());
}

std::vector<Rgba> Label::characterColors() const
{
    const std::uint8_t opacity = effectiveOpacity();
    // The colour of a character without its own letter settings: the text colour times the label's
    // effective colour and opacity.
    const Rgba base(times(_textColor.rgb(), effectiveColor()), times(_textColor.a, opacity));
    std::vector<Rgba> colors(_characters.size(), base);
    if (_letters.empty())
        return colors;
    const Node* above = parent();
    // A letter with its own colour replaces the label's colour, so it is tinted by what the
    // label's parent passes down, or by white when nothing is passed.
    const Rgb inherited =
        above != nullptr && above->colorCascades() ? above->effectiveColor() : WHITE;
    for (std::size_t i = 0; i < colors.size() && i < _letters.size(); ++i)
    {
        const LabelLetter& letter = *_letters[i];
        const Rgb rgb = letter.hasOwnColor() ? times(letter.color(), inherited) : base.rgb();
        // A hidden letter gets alpha 0 instead of being left out, so the other characters keep
        // their places. The label's opacity is already in the letter's effective opacity and is
        // not multiplied in again.
        const std::uint8_t alpha =
            letter.isVisible() ? times(_textColor.a, letter.effectiveOpacity()) : 0;
        colors[i] = Rgba(rgb, alpha);
    }
    return colors;
}

void Label::draw(DrawContext& context) const
{
    if (_kind == FontKind::ATLAS)
        drawAtlas(context);
    else
        drawFont(context);
}

void Label::drawFont(DrawContext& context) const
{
    const Size box = contentSize();
    // Recorded before the early return, so a fully transparent label still appears in the draw
    // list.
    context.record(DrawKind::LABEL, _text, Rect(Vec2(), box), effectiveColor(), effectiveOpacity(),
                   false);
    if (!_layout || effectiveOpacity() == 0)
        return;
    const std::vector<Rgba> colors = characterColors();
    // Per-character colours cost a new pango layout, so they are set only for
    // labels whose letters are in use, and only when they changed.
    if (!_letters.empty() && colors != _shownColors)
    {
        std::vector<TextLayout::Rgba8> perCharacter;
        for (const Rgba& color : colors)
            perCharacter.push_back({color.r, color.g, color.b, color.a});
        _layout->setCharacterColors(perCharacter);
        _shownColors = colors;
    }
    TextPaint paint;
    paint._box = Rect(Vec2(), box);
    // Matches the room layOutFont added for the outline on each side.
    paint._inset = _outlineSize;
    paint._alignX = alignFactor(_hAlign);
    paint._alignY = alignFactor(_vAlign);
    // Without letters all characters share one colour, so the first stands for the whole text. An
    // empty text has no entry to take.
    paint._fill = colors.empty() ? Rgba(_textColor.rgb(), 255) : colors.front();
    paint._opacity = effectiveOpacity();
    paint._shadow = _shadowEnabled;
    paint._shadowColor = _shadowColor;
    paint._shadowOffset = _shadowOffset;
    paint._outline = _outlineSize;
    paint._outlineColor = _outlineColor;
    // Follows the shrunk size: 20 points give a width of 3, and the same text shrunk to 10 points
    // gives 1.5.
    paint._glowWidth = _glowEnabled ? GLOW_WIDTH_PER_POINT * _shownFontSize : 0.0f;
    paint._glowColor = _glowColor;
    TextPainter::paint(context, *_layout, paint);
}

void Label::drawAtlas(DrawContext& context) const
{
    // Only the colours and opacity reach the atlas; alignment, shadow and glow play no part here.
    _atlas.draw(context, characterColors(), _text, effectiveColor(), effectiveOpacity());
}
} // namespace engine
