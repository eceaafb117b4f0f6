#pragma once

#include <functional>
#include <span>
#include <string>

#include "core/TrillionNumber.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// Shows a big number in picture digits: slot i holds a digit-atlas label with
// one digit group, highest group first, and a sprite with that group's unit
// name; a tail sprite closes the row. Positions use content sizes without
// scale and keep every part's y; the parts are expected to share one anchor,
// (0, 0) for the left-to-right row and (1, 0) for the right-to-left one.
class TrillionLayout final
{
public:
    // The sprite frame name of a unit picture; 0 is the unit of group 1.
    using FrameName = std::function<std::string(int unitIndex)>;

    struct Parts
    {
        std::span<engine::Label* const> _labels;
        std::span<engine::Sprite* const> _units; // as many as labels
        engine::Sprite* _tail = nullptr;         // optional left to right only
    };

    // Texts, visibility and unit frames. A zero group hides its slot, except
    // label 0, which shows "0" for zero; the lowest group has no unit picture.
    static void show(const Parts& parts, const TrillionNumber& value, const FrameName& frameName);
    // From label 0's position rightwards; hidden parts keep their place and
    // width in the chain; the tail follows the last visible part.
    static void layOutLeftToRight(const Parts& parts);
    // The visible parts packed leftwards from the tail, which stays; hidden
    // parts are not moved. Does nothing without a tail.
    static void layOutRightToLeft(const Parts& parts);
};
