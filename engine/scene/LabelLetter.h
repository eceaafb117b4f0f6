#pragma once

#include "engine/scene/Sprite.h"

namespace engine
{
// One character of a label, standing for it so that game code can colour,
// fade or hide it. Only its colour, opacity and visibility are used; a colour
// once set is the letter's own and replaces the label's.
class LabelLetter final : public Sprite
{
public:
    static LabelLetter* create();

    void setColor(const Rgb& color) override;
    // The label draws its letters.
    void draw([[maybe_unused]] DrawContext& context) const override {}
    [[nodiscard]] bool hasOwnColor() const
    {
        return _hasOwnColor;
    }

private:
    LabelLetter() = default;

    bool _hasOwnColor = false;
};
} // namespace engine
