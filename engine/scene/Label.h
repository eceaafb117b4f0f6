#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/RefVector.h"
#include "engine/base/Types.h"
#include "engine/scene/CharacterAtlas.h"
#include "engine/scene/LabelLetter.h"
#include "engine/scene/Node.h"

namespace engine
{
class TextLayout;

enum class FontKind
{
    TRUETYPE,
    SYSTEM,
    ATLAS,
};

struct TrueTypeConfig
{
    std::string _fontFile;
    float _fontSize = 20.0f;
};

// A text node: a TrueType font file, a system family (through the text
// engine), or a character atlas of fixed cells. Sizes are in points. Its
// content size follows the text unless fixed by the dimensions; letter(i)
// gives a stand-in node per 32-bit character for colouring, fading and hiding.
// Anchored at its centre; colour and opacity cascade to the letters.
class Label : public Node
{
public:
    // A missing font file falls back to the default font with one warning.
    static Label* createTrueType(const std::string& text, const std::string& fontFile, float size,
                                 Size dimensions = Size(), HAlign hAlign = HAlign::LEFT,
                                 VAlign vAlign = VAlign::TOP);
    // An unknown family gets the default font.
    static Label* createSystem(const std::string& text, const std::string& family, float size,
                               Size dimensions = Size(), HAlign hAlign = HAlign::LEFT,
                               VAlign vAlign = VAlign::TOP);
    // Cells are read left to right, top to bottom; character c uses cell
    // c - firstChar, and one without a cell is a blank cell wide.
    static Label* createAtlas(const std::string& text, const std::string& atlasFile,
                              float cellWidth, float cellHeight, int firstChar);

    // Setting the text already shown does nothing, so letter colours stay.
    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const
    {
        return _text;
    }
    // In 32-bit characters.
    [[nodiscard]] int stringLength() const
    {
        return static_cast<int>(_characters.size());
    }

    void setTrueTypeConfig(const TrueTypeConfig& config);
    [[nodiscard]] const TrueTypeConfig& trueTypeConfig() const
    {
        return _trueType;
    }
    // The size of the font kind in use.
    void setFontSize(float size);
    [[nodiscard]] FontKind fontKind() const
    {
        return _kind;
    }
    // Selects the system family (a TrueType label becomes a system one).
    void setSystemFontName(const std::string& family);
    [[nodiscard]] const std::string& systemFontName() const
    {
        return _systemFont;
    }
    // Kept by every label; used while a system font is in use.
    void setSystemFontSize(float size);
    [[nodiscard]] float systemFontSize() const
    {
        return _systemFontSize;
    }
    void refreshSystemFont();

    void setDimensions(Size dimensions);
    [[nodiscard]] Size dimensions() const
    {
        return _dimensions;
    }
    void setHorizontalAlignment(HAlign align);
    [[nodiscard]] HAlign horizontalAlignment() const
    {
        return _hAlign;
    }
    void setVerticalAlignment(VAlign align);
    [[nodiscard]] VAlign verticalAlignment() const
    {
        return _vAlign;
    }
    void setLineSpacing(float spacing);
    [[nodiscard]] float lineSpacing() const
    {
        return _lineSpacing;
    }
    // 0: the font's own baseline-to-baseline distance.
    void setLineHeight(float height);
    [[nodiscard]] float lineHeight() const
    {
        return _lineHeight;
    }
    void setOverflow(Overflow overflow);
    [[nodiscard]] Overflow overflow() const
    {
        return _overflow;
    }
    // The size drawn after shrinking.
    [[nodiscard]] float shownFontSize() const
    {
        return _shownFontSize;
    }

    void setTextColor(const Rgba& color)
    {
        _textColor = color;
    }
    [[nodiscard]] Rgba textColor() const
    {
        return _textColor;
    }

    // The blur is kept but not drawn.
    void enableShadow(const Rgba& color, Vec2 offset, float blurRadius);
    void enableOutline(const Rgba& color, float size);
    // TrueType labels only.
    void enableGlow(const Rgba& color);
    void disableEffect();
    void disableEffect(TextEffect effect);
    [[nodiscard]] bool isShadowEnabled() const
    {
        return _shadowEnabled;
    }
    [[nodiscard]] Vec2 shadowOffset() const
    {
        return _shadowOffset;
    }
    [[nodiscard]] float shadowBlurRadius() const
    {
        return _shadowBlur;
    }
    [[nodiscard]] Rgba shadowColor() const
    {
        return _shadowColor;
    }
    [[nodiscard]] float outlineSize() const
    {
        return _outlineSize;
    }
    // OUTLINE, then GLOW, then SHADOW, whichever is enabled first in that order.
    [[nodiscard]] TextEffect effectType() const;
    [[nodiscard]] Rgba effectColor() const;

    // The character atlas (null for font labels), so its filtering can be set.
    [[nodiscard]] Texture* texture() const
    {
        return _kind == FontKind::ATLAS ? _atlas.texture() : nullptr;
    }
    // Null only for i < 0 or i ≥ stringLength().
    [[nodiscard]] Sprite* letter(int index);

    void draw(DrawContext& context) const override;

protected:
    Label();
    ~Label() override;

private:
    void relayout();
    void layOutFont();
    void layOutAtlas();
    [[nodiscard]] std::unique_ptr<TextLayout> makeLayout(float size) const;
    [[nodiscard]] std::string fontFamily() const;
    [[nodiscard]] std::vector<Rgba> characterColors() const;
    void drawFont(DrawContext& context) const;
    void drawAtlas(DrawContext& context) const;

    FontKind _kind = FontKind::SYSTEM;
    std::string _text;
    std::u32string _characters;
    TrueTypeConfig _trueType;
    std::string _trueTypeFamily;
    std::string _systemFont;
    float _systemFontSize = 20.0f;
    float _shownFontSize = 20.0f;
    Size _dimensions;
    HAlign _hAlign = HAlign::LEFT;
    VAlign _vAlign = VAlign::TOP;
    float _lineSpacing = 0.0f;
    float _lineHeight = 0.0f;
    Overflow _overflow = Overflow::NONE;
    Rgba _textColor;

    float _outlineSize = 0.0f;
    Rgba _outlineColor;
    bool _glowEnabled = false;
    Rgba _glowColor;
    bool _shadowEnabled = false;
    Vec2 _shadowOffset;
    float _shadowBlur = 0.0f;
    Rgba _shadowColor;

    std::unique_ptr<TextLayout> _layout;
    mutable std::vector<Rgba> _shownColors;

    CharacterAtlas _atlas;

    RefVector<LabelLetter> _letters;
};
} // namespace engine
