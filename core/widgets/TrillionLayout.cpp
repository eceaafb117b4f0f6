/*
 * Shows a large number as label and unit picture pairs, highest group first, and sets the pairs
 * side by side. show must run before either layout, because the layouts read the visibility and
 * widths it leaves. One layout starts from the first label and moves the tail; the other starts
 * from the tail and moves the parts.
 */
#include "core/widgets/TrillionLayout.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using engine::Node;
using engine::Vec2;

namespace
{
// Surplus labels or units without a partner are left untouched.
std::size_t slotCount(const TrillionLayout::Parts& parts)
{
    return std::min(parts._labels.size(), parts._units.size());
}

// The result is the node's right edge only if it is anchored at its left; leftOf needs the
// opposite.
Vec2 rightOf(const Node& node)
{
    return {node.positionX() + node.contentSize().width, node.positionY()};
}

Vec2 leftOf(const Node& node)
{
    return {node.positionX() - node.contentSize().width, node.positionY()};
}
} // namespace

void TrillionLayout::show(const Parts& parts, const TrillionNumber& value,
                          const FrameName& frameName)
{
    const std::size_t count = slotCount(parts);
    const int top = value.getMaxUnitNameIndex();
    for (std::size_t i = 0; i < count; ++i)
    {
        // With top 1 and three slots the groups are 1, 0 and -1: the first has a unit with frame
        // index 0, the second none, and the third counts as 0 and is hidden.
        const int group = top - static_cast<int>(i);
        const int groupValue = group < 0 ? 0 : value.getUnitValue(group);
        parts._labels[i]->setString(std::to_string(groupValue));
        parts._labels[i]->setVisible(groupValue > 0);
        const bool unitShown = groupValue > 0 && group > 0;
        parts._units[i]->setVisible(unitShown);
        if (unitShown)
            parts._units[i]->setFrame(frameName(group - 1));
    }
    // Keeps a "0" on screen when the value is zero.
    if (count > 0)
        parts._labels[0]->setVisible(true);
}

void TrillionLayout::layOutLeftToRight(const Parts& parts)
{
    const std::size_t count = slotCount(parts);
    for (std::size_t i = 0; i < count; ++i)
    {
        parts._units[i]->setPosition(rightOf(*parts._labels[i]));
        if (i + 1 < count)
            parts._labels[i + 1]->setPosition(rightOf(*parts._units[i]));
    }
    if (!parts._tail)
        return;
    // Searches from the end, unit before label, for the last visible part; if none is visible the
    // tail stays put.
    for (std::size_t i = count; i-- > 0;)
    {
        for (const Node* part :
             {static_cast<Node*>(parts._units[i]), static_cast<Node*>(parts._labels[i])})
        {
            if (!part->isVisible())
                continue;
            parts._tail->setPosition(rightOf(*part));
            return;
        }
    }
}

void TrillionLayout::layOutRightToLeft(const Parts& parts)
{
    if (!parts._tail)
        return;
    // Each visible part goes just left of the part placed before it. A
    // hidden middle group (three slots or more) is skipped, so the groups
    // around it stay packed instead of lining up on its stale position.
    const Node* placed = parts._tail;
    for (std::size_t i = slotCount(parts); i-- > 0;)
    {
        for (Node* part :
             {static_cast<Node*>(parts._units[i]), static_cast<Node*>(parts._labels[i])})
        {
            if (!part->isVisible())
                continue;
            // With the tail at x 200 and 10 wide, a unit 20 wide goes to 190 and its label to 170.
            part->setPosition(leftOf(*placed));
            placed = part;
        }
    }
}
