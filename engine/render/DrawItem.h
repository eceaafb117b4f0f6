#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine
{
class Node;

enum class DrawKind
{
    SPRITE,
    LABEL,
    PROGRESS_BAR,
    SHAPE, // boxes and outlines drawn by widgets
};

// One entry of a render's draw list, in drawing order.
struct DrawItem
{
    const Node* _node = nullptr;
    DrawKind _kind = DrawKind::SPRITE;
    std::string _content; // the picture's name or the text
    Rect _worldRect;      // axis-aligned, in world points
    Rgb _color = WHITE;   // displayed colour
    std::uint8_t _opacity = 255;
    bool _placeholder = false;
};
} // namespace engine
