/*
 * Builds a row of label and unit sprite pairs plus a tail as children and refreshes it for each
 * new number. Creation goes through setup, which ends by showing a default number; every later
 * change comes in through updateTrillion. That call lets TrillionLayout choose texts and
 * visibility first, then copies the node's anchor to the parts, and places them last, because the
 * layout relies on both.
 */
#include "core/widgets/TrillionNumberNode.h"

#include <algorithm>
#include <cstdio>

#include "core/widgets/TrillionLayout.h"
#include "engine/assets/Texture.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

using engine::Vec2;

TrillionNumberNode* TrillionNumberNode::create(int slotCount, bool flag,
                                               const std::string& digitAtlas,
                                               const std::string& unitFrameFormat,
                                               engine::Sprite* tail)
{
    auto* node = new TrillionNumberNode();
    if (!engine::autoreleasedOrNull(node, node->init()))
        return nullptr;
    // Runs only after a successful init, since it adds children to the node.
    node->setup(slotCount, flag, digitAtlas, unitFrameFormat, tail);
    return node;
}

void TrillionNumberNode::setup(int slotCount, bool flag, const std::string& digitAtlas,
                               const std::string& unitFrameFormat, engine::Sprite* tail)
{
    // The parts are laid out from the node's position; the content size,
    // which the engine would subtract by the anchor, must not move them.
    setCornerPositioned(true);
    // A negative count becomes 0, which leaves a row with nothing but the tail.
    _slotCount = std::max(slotCount, 0);
    _flag = flag;
    _unitFrameFormat = unitFrameFormat;
    // The tail is never null after this line, so updateTrillion can use it unchecked.
    _tail = tail ? tail : engine::Sprite::create();
    for (int i = 0; i < _slotCount; ++i)
    {
        engine::Label* label = engine::Label::createAtlas("0", digitAtlas, DIGIT_CELL_WIDTH,
                                                          DIGIT_CELL_HEIGHT, DIGIT_FIRST_CHAR);
        // The digits are pixel art, which smooth filtering blurs when scaled.
        if (engine::Texture* atlas = label->texture())
            atlas->setAliased();
        addChild(label, PART_Z_ORDER);
        _digitLabels.push_back(label);
        engine::Sprite* unit = engine::Sprite::createWithFrameName(unitFrameName(i));
        addChild(unit, PART_Z_ORDER);
        _unitSprites.push_back(unit);
    }
    addChild(_tail, PART_Z_ORDER);
    // Comes last because it touches every label, every unit and the tail.
    updateTrillion(TrillionNumber());
}

std::string TrillionNumberNode::unitFrameName(int unitIndex) const
{
    char name[256];
    // A name over 255 characters is cut to fit, still terminated; a formatting error gives an
    // empty name.
    const int written = std::snprintf(name, sizeof(name), _unitFrameFormat.c_str(), unitIndex);
    return written < 0 ? std::string() : std::string(name);
}

void TrillionNumberNode::updateTrillion(const TrillionNumber& number)
{
    const TrillionLayout::Parts parts{_digitLabels, _unitSprites, _tail};
    TrillionLayout::show(parts, number, [this](int unitIndex) { return unitFrameName(unitIndex); });
    const Vec2 anchor = anchorPoint();
    for (engine::Label* label : _digitLabels)
        label->setAnchorPoint(anchor);
    for (engine::Sprite* unit : _unitSprites)
        unit->setAnchorPoint(anchor);
    _tail->setAnchorPoint(anchor);
    if (anchor.x == 0.0f)
    {
        // The left-to-right layout starts from label 0, so that label is put on the node's origin
        // first.
        if (!_digitLabels.empty())
            _digitLabels[0]->setPosition(0.0f, 0.0f);
        TrillionLayout::layOutLeftToRight(parts);
        return;
    }
    // Here the tail is the fixed end: the visible parts are packed leftwards from it.
    _tail->setPosition(0.0f, 0.0f);
    TrillionLayout::layOutRightToLeft(parts);
}

void TrillionNumberNode::setAnchorPoint(Vec2 anchor)
{
    // Only the two anchors the layouts handle get through: (0.5, 1) becomes (0, 0), while (1, 0.5)
    // becomes (1, 0).
    const float x = anchor.x == 0.0f || anchor.x == 1.0f ? anchor.x : 0.0f;
    Node::setAnchorPoint(Vec2(x, 0.0f));
}

engine::Size TrillionNumberNode::contentSize() const
{
    engine::Size size;
    const auto add = [&size](const engine::Node* part)
    {
        const engine::Size partSize = part->contentSize();
        size.width += partSize.width;
        size.height = std::max(size.height, partSize.height);
    };
    // The tail is null until setup has run.
    if (_tail)
        add(_tail);
    for (const engine::Label* label : _digitLabels)
        add(label);
    for (const engine::Sprite* unit : _unitSprites)
        add(unit);
    return size;
}
