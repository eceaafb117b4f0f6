#pragma once

#include <string>

#include "core/TrillionNumber.h"

namespace engine
{
class Label;
class Node;
class Sprite;
} // namespace engine

// Lays out a big number as digit groups, each followed by its unit picture,
// in the caller's digit labels and unit sprites (count of each, already
// placed in one node). Left-aligned rows grow rightwards from label 0;
// right-aligned rows end at the tail sprite, which they then require.
class TrillionDisplay final
{
public:
    static void show(engine::Label** labels, engine::Sprite** units, const std::string& prefix,
                     int count, const TrillionNumber& value, bool leftAligned,
                     engine::Sprite* tail);

private:
    static void alignLeft(engine::Label** labels, engine::Sprite** units, int count,
                          engine::Sprite* tail);
    static void alignRight(engine::Label** labels, engine::Sprite** units, int count,
                           engine::Sprite* tail);
};
