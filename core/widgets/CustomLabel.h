#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Types.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine
{
class Label;
} // namespace engine

// A block of text lines: one TrueType label per "\n"-separated line, stacked
// bottom up with a fixed gap and aligned left, centre or right inside the
// block. The node's own size stays 0 × 0; its position is where the block
// anchor lies. Once a secondary colour is set, text between "[" and "]" is
// shown without the brackets in that colour (per line, never across lines).
class CustomLabel final : public engine::Node
{
public:
    static constexpr int LINE_Z_ORDER = 10;

    // Autoreleased and laid out, or null. Anchor (0.5, 0.5), left aligned, white.
    static CustomLabel* create(const std::string& text, const std::string& fontFile, int fontSize,
                               float lineGap);

    void setup(const std::string& text, const std::string& fontFile, int fontSize, float lineGap);

    // The same text again does nothing, not even a layout.
    void setString(const std::string& text, bool layoutNow);
    [[nodiscard]] const std::string& string() const
    {
        return _text;
    }
    void setAlignment(engine::HAlign alignment, bool layoutNow);
    // The main colour, given to every line at once.
    void setColor(const engine::Rgb& color) override;
    // The block anchor; the node's own anchor is not used.
    using engine::Node::setAnchorPoint;
    void setAnchorPoint(engine::Vec2 anchor, bool layoutNow);
    // Cut to a whole number; later lines take it at the next setString.
    void setSystemFontSize(float size);
    // Switches bracket recolouring on for good.
    void setSecondaryColor(const engine::Rgb& color, bool layoutNow);

    // Recolours bracketed text (when on) and stacks the lines into the block.
    void refresh();
    // Drops the brackets of every line and colours what stood between them.
    void drawSecondaryColor();

    [[nodiscard]] float blockWidth() const
    {
        return _blockWidth;
    }
    [[nodiscard]] float blockHeight() const
    {
        return _blockHeight;
    }
    // First line first; owned by the node as its children.
    [[nodiscard]] const std::vector<engine::Label*>& lines() const
    {
        return _lines;
    }

private:
    CustomLabel() = default;

    void removeLines();
    void addLine(const std::string& line);
    void stackLines();
    void shiftLines(float dx, float dy);
    void recolorLine(engine::Label& line) const;

    std::string _text;
    std::string _fontFile;
    int _fontSize = 0;
    engine::Vec2 _anchor;
    int _alignment = 0;
    engine::Rgb _color = engine::WHITE;
    float _lineGap = 0.0f;
    float _blockWidth = 0.0f;
    float _blockHeight = 0.0f;
    bool _secondaryOn = false;
    engine::Rgb _secondaryColor = engine::BLACK;
    std::vector<engine::Label*> _lines;
};
