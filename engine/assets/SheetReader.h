#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Rect.h"

namespace engine
{
// Reads a property-list sprite sheet. Frames use frame/offset/rotated/
// sourceSize or textureRect/spriteOffset/textureRotated/spriteSourceSize; a
// frame without a usable rectangle is skipped. A missing source size is the
// rectangle's size.
class SheetReader final
{
public:
    struct FrameEntry
    {
        std::string _name;
        Rect _rect; // top-left origin in the texture, unrotated size
        bool _rotated = false;
        Vec2 _offset;
        Size _originalSize;
    };

    struct Sheet
    {
        std::string _textureFileName; // metadata.textureFileName, or ""
        std::vector<FrameEntry> _frames;
    };

    // Nullopt when the text is not a property list with a frames dictionary.
    [[nodiscard]] static std::optional<Sheet> read(std::string_view xml);
};
} // namespace engine
