#pragma once

#include <string>
#include <vector>

#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"

namespace engine
{
class DrawContext;

// The fixed cells of a character-map label: read left to right and top to
// bottom from the atlas's top-left corner, character c in cell c − firstChar.
// A character without a cell is a blank cell wide.
class CharacterAtlas final
{
public:
    CharacterAtlas() = default;
    CharacterAtlas(const std::string& file, Size cell, int firstChar);

    // Picks the cell of each character.
    void setCharacters(const std::u32string& characters);
    // (characters × cell width, cell height).
    [[nodiscard]] Size size() const;
    [[nodiscard]] Texture* texture() const
    {
        return _texture.get();
    }

    // One colour (with its opacity) per character; `text` goes in the draw list.
    void draw(DrawContext& context, const std::vector<Rgba>& colors, const std::string& text,
              Rgb nodeColor, std::uint8_t nodeOpacity) const;

private:
    RefPtr<Texture> _texture;
    std::string _file;
    Size _cell;
    int _firstChar = 0;
    std::vector<RefPtr<PictureFrame>> _cells; // null: blank
};
} // namespace engine
