/*
 * Shows a large number as pairs of a digit label and a unit picture, highest group first, and
 * lines the pairs up. show() fills and hides the nodes before aligning them, because the layout
 * depends on their widths and visibility. Both arrays must hold at least count nodes; with neither
 * left alignment nor a tail the positions stay as they were.
 */
#include "game/TrillionDisplay.h"

#include "engine/base/Format.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace
{
// Treats positions as left edges, so the nodes need a left anchor.
void placeRightOf(engine::Node* node, const engine::Node* before)
{
    node->setPosition(before->positionX() + before->contentSize().width, before->positionY());
}

// Treats positions as right edges, so the nodes need a right anchor.
void placeLeftOf(engine::Node* node, const engine::Node* after)
{
    node->setPosition(after->positionX() - after->contentSize().width, after->positionY());
}
} // namespace

void TrillionDisplay::show(engine::Label** labels, engine::Sprite** units,
                           const std::string& prefix, int count, const TrillionNumber& value,
                           bool leftAligned, engine::Sprite* tail)
{
    if (count < 1)
        return;
    const int top = value.getMaxUnitNameIndex();
    for (int i = 0; i < count; ++i)
    {
        // Example: groups 12, 0 and 345 with count 3 show 12 with unit picture 01, then nothing,
        // then 345 without a unit. With count 2 the 345 is dropped.
        const int group = top - i;
        const int shown = group < 0 ? 0 : value.getUnitValue(group);
        labels[i]->setString(engine::format("%d", shown));
        labels[i]->setVisible(shown > 0);
        const bool unitShown = shown > 0 && group > 0;
        units[i]->setVisible(unitShown);
        if (unitShown)
            units[i]->setFrame(engine::format("%s_%02d.png", prefix.c_str(), group - 1));
    }
    // Zero still shows its digit.
    labels[0]->setVisible(true);
    if (leftAligned)
        alignLeft(labels, units, count, tail);
    else if (tail)
        alignRight(labels, units, count, tail);
}

void TrillionDisplay::alignLeft(engine::Label** labels, engine::Sprite** units, int count,
                                engine::Sprite* tail)
{
    placeRightOf(units[0], labels[0]);
    for (int j = 0; j + 1 < count; ++j)
    {
        placeRightOf(labels[j + 1], units[j]);
        placeRightOf(units[j + 1], labels[j + 1]);
    }
    if (!tail)
        return;
    // Looks for the last visible piece. The unit is tried before its label because it stands
    // farther right.
    for (int i = count - 1; i >= 0; --i)
    {
        if (units[i]->isVisible())
        {
            placeRightOf(tail, units[i]);
            return;
        }
        if (labels[i]->isVisible())
        {
            placeRightOf(tail, labels[i]);
            return;
        }
    }
}

void TrillionDisplay::alignRight(engine::Label** labels, engine::Sprite** units, int count,
                                 engine::Sprite* tail)
{
    // Stays true until a piece is placed; that first one goes against the tail.
    bool first = true;
    for (int i = count - 1; i >= 0; --i)
    {
        if (units[i]->isVisible())
        {
            const engine::Node* after =
                first || i + 1 >= count ? static_cast<engine::Node*>(tail) : labels[i + 1];
            placeLeftOf(units[i], after);
            first = false;
        }
        if (!labels[i]->isVisible())
            continue;
        if (units[i]->isVisible())
            placeLeftOf(labels[i], units[i]);
        else if (first)
            placeLeftOf(labels[i], tail);
        first = false;
    }
}
