#pragma once

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine
{
// A bar showing the covered part of a sprite's picture: it grows from the bar
// origin (a fraction of the size) along each axis set to 1; an axis set to 0
// stays whole. Content size = the sprite's; colour and opacity cascade to it.
class ProgressBar : public Node
{
public:
    // Null when sprite is null.
    static ProgressBar* create(Sprite* sprite);

    void setBarOrigin(Vec2 origin)
    {
        _origin = origin;
    }
    [[nodiscard]] Vec2 barOrigin() const
    {
        return _origin;
    }
    void setBarAxes(Vec2 axes)
    {
        _axes = axes;
    }
    [[nodiscard]] Vec2 barAxes() const
    {
        return _axes;
    }
    // Clamped to 0–100.
    void setPercentage(float percentage);
    [[nodiscard]] float percentage() const
    {
        return _percentage;
    }
    [[nodiscard]] Sprite* sprite() const
    {
        return _sprite.get();
    }
    // The part of (0, 0, content size) drawn at the current percentage.
    [[nodiscard]] Rect coveredRect() const;

    void draw(DrawContext& context) const override;

protected:
    ProgressBar();

private:
    RefPtr<Sprite> _sprite;
    Vec2 _origin{0.0f, 0.5f};
    Vec2 _axes{1.0f, 0.0f};
    float _percentage = 0.0f;
};
} // namespace engine
