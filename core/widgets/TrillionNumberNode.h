#pragma once

#include <string>
#include <vector>

#include "core/TrillionNumber.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine
{
class Label;
class Sprite;
} // namespace engine

// A big number in picture digits: a fixed number of slots, each a digit-atlas
// label with one digit group and a sprite with its unit name, then a tail
// sprite. With anchor x 0 the parts run rightwards from the node's position;
// with anchor x 1 the visible parts end at it. The position is always the
// origin of that row, whatever the content size.
class TrillionNumberNode final : public engine::Node
{
public:
    static constexpr float DIGIT_CELL_WIDTH = 16.0f;
    static constexpr float DIGIT_CELL_HEIGHT = 20.0f;
    static constexpr int DIGIT_FIRST_CHAR = ',';
    static constexpr int PART_Z_ORDER = 1;

    // Autoreleased, or null; shows 0. unitFrameFormat holds one integer
    // placeholder (the unit index, 0 for the unit of group 1) and comes from
    // code, never from outside. A null tail stands for an empty picture.
    static TrillionNumberNode* create(int slotCount, bool flag, const std::string& digitAtlas,
                                      const std::string& unitFrameFormat, engine::Sprite* tail);

    void setup(int slotCount, bool flag, const std::string& digitAtlas,
               const std::string& unitFrameFormat, engine::Sprite* tail);
    // Shows the number's highest groups and lays them out by the anchor.
    void updateTrillion(const TrillionNumber& number);

    // x is kept when exactly 0 or 1, else 0; y is always 0. Takes effect at
    // the next updateTrillion.
    void setAnchorPoint(engine::Vec2 anchor) override;
    // Every part's width, hidden or not, and the tallest part's height.
    [[nodiscard]] engine::Size contentSize() const override;

    [[nodiscard]] const std::vector<engine::Label*>& digitLabels() const
    {
        return _digitLabels;
    }
    [[nodiscard]] const std::vector<engine::Sprite*>& unitSprites() const
    {
        return _unitSprites;
    }
    [[nodiscard]] engine::Sprite* tail() const
    {
        return _tail;
    }

private:
    TrillionNumberNode() = default;

    [[nodiscard]] std::string unitFrameName(int unitIndex) const;

    int _slotCount = 0;
    bool _flag = false;
    engine::Sprite* _tail = nullptr;
    std::vector<engine::Label*> _digitLabels;
    std::vector<engine::Sprite*> _unitSprites;
    std::string _unitFrameFormat;
};
