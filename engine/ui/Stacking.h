#pragma once

#include "engine/scene/Node.h"

namespace engine::ui
{
// Stacks the nodes top-down from `top`, flush left, in the order given: each
// node's box (scale included) sits below the previous one, and its anchor
// decides where in that box its position goes. Answers the bottom reached.
template <typename Nodes> float stackTopDown(const Nodes& nodes, float top)
{
    for (Node* node : nodes)
    {
        const Size box = node->boundingBox().size;
        const Vec2 anchor = node->isCornerPositioned() ? Vec2() : node->anchorPoint();
        node->setPosition(anchor.x * box.width, top - box.height + anchor.y * box.height);
        top -= box.height;
    }
    return top;
}
} // namespace engine::ui
