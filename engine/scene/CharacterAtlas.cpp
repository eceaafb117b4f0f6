/*
 * Cuts a grid texture into one picture frame per character and draws the frames in a row.
 * setCharacters rebuilds the cell list, and size and draw work from that list, so it has to run
 * again whenever the text changes.
 */
#include "engine/scene/CharacterAtlas.h"

#include "engine/assets/TextureCache.h"
#include "engine/render/DrawContext.h"

namespace engine
{
CharacterAtlas::CharacterAtlas(const std::string& file, Size cell, int firstChar)
    : _texture(TextureCache::instance().addImage(file)), _file(file), _cell(cell),
      _firstChar(firstChar)
{
}

void CharacterAtlas::setCharacters(const std::u32string& characters)
{
    _cells.clear();
    const Size atlasSize = _texture ? _texture->size() : Size();
    const int columns = _cell.width > 0.0f ? static_cast<int>(atlasSize.width / _cell.width) : 0;
    const int rows = _cell.height > 0.0f ? static_cast<int>(atlasSize.height / _cell.height) : 0;
    for (char32_t character : characters)
    {
        // With firstChar 48, 10 columns and cells of 16 by 20, character 65 has index 17: column 7
        // of row 1, so x = 112 and y = 20.
        const long index = static_cast<long>(character) - _firstChar;
        // The test for zero columns also protects the modulo and division below. A null entry
        // keeps later cells aligned with their characters and colours.
        if (index < 0 || columns == 0 || index >= static_cast<long>(columns) * rows)
        {
            _cells.emplace_back();
            continue;
        }
        const float x = static_cast<float>(index % columns) * _cell.width;
        const float y = static_cast<float>(index / columns) * _cell.height;
        _cells.emplace_back(
            PictureFrame::create(_texture.get(), Rect(x, y, _cell.width, _cell.height)));
    }
}

Size CharacterAtlas::size() const
{
    return Size(_cell.width * static_cast<float>(_cells.size()), _cell.height);
}

void CharacterAtlas::draw(DrawContext& context, const std::vector<Rgba>& colors,
                          const std::string& text, Rgb nodeColor, std::uint8_t nodeOpacity) const
{
    const Rect box(Vec2(), size());
    if (_texture && !_texture->hasArt())
    {
        if (_texture->isPlaceholder())
            context.drawPlaceholder(box, _file, nodeOpacity, DrawKind::LABEL);
        return;
    }
    // The label is recorded once as a whole, which is why the cells below are drawn with _record
    // off.
    context.record(DrawKind::LABEL, text, box, nodeColor, nodeOpacity, false);
    for (std::size_t i = 0; i < _cells.size() && i < colors.size(); ++i)
    {
        if (!_cells[i])
            continue;
        PictureStyle style;
        style._color = colors[i].rgb();
        style._opacity = colors[i].a;
        style._kind = DrawKind::LABEL;
        style._record = false;
        const Rect cellBox(_cell.width * static_cast<float>(i), 0.0f, _cell.width, _cell.height);
        context.drawPicture(*_cells[i], cellBox, style);
    }
}
} // namespace engine
