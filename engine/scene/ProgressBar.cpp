/*
 * Shows a sprite's picture cut down to the covered part of the bar. coveredRect turns percentage,
 * origin and axes into a rectangle, and draw clips the full-size picture to it, so the picture is
 * revealed rather than squeezed. The sprite is not added as a child; draw reads its frame, flips
 * and tint and combines them with the bar's own colour and opacity.
 */
#include "engine/scene/ProgressBar.h"

#include <algorithm>

#include "engine/assets/PictureFrame.h"
#include "engine/assets/Texture.h"
#include "engine/base/Create.h"
#include "engine/render/DrawContext.h"

namespace engine
{
namespace
{
constexpr float FULL_PERCENT = 100.0f;

// The covered span of one side: the whole side, or the fraction growing from
// the origin.
std::pair<float, float> span(float length, float origin, float axis, float fraction)
{
    // Length 200, origin 0.5 and fraction 0.25 cover 50, starting at 0.5 * 150 = 75. An axis is
    // only compared with 0, so 0.5 acts like 1.
    if (axis == 0.0f)
        return {0.0f, length};
    const float covered = length * fraction;
    return {std::clamp(origin, 0.0f, 1.0f) * (length - covered), covered};
}
} // namespace

ProgressBar::ProgressBar()
{
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setOpacityCascades(true);
    setColorCascades(true);
}

ProgressBar* ProgressBar::create(Sprite* sprite)
{
    if (sprite == nullptr)
        return nullptr;
    auto* bar = new ProgressBar();
    ProgressBar* made = autoreleasedOrNull(bar, bar->init());
    if (made != nullptr)
    {
        // draw dereferences the sprite unchecked, so it is set before the bar is handed out.
        made->_sprite = sprite;
        made->setContentSize(sprite->contentSize());
    }
    return made;
}

void ProgressBar::setPercentage(float percentage)
{
    _percentage = std::clamp(percentage, 0.0f, FULL_PERCENT);
}

Rect ProgressBar::coveredRect() const
{
    const Size size = contentSize();
    const float fraction = _percentage / FULL_PERCENT;
    const auto [x, width] = span(size.width, _origin.x, _axes.x, fraction);
    const auto [y, height] = span(size.height, _origin.y, _axes.y, fraction);
    return Rect(x, y, width, height);
}

void ProgressBar::draw(DrawContext& context) const
{
    const Rect covered = coveredRect();
    if (covered.size.width <= 0.0f || covered.size.height <= 0.0f)
        return;
    const Rgb tint = effectiveColor();
    const Rgb own = _sprite->color();
    PictureStyle style;
    style._flipX = _sprite->isFlippedX();
    style._flipY = _sprite->isFlippedY();
    // Integer arithmetic, rounding down: 200 under a tint of 128 gives 25600 / 255 = 100.
    style._color = {static_cast<std::uint8_t>(own.r * tint.r / 255),
                    static_cast<std::uint8_t>(own.g * tint.g / 255),
                    static_cast<std::uint8_t>(own.b * tint.b / 255)};
    style._opacity = static_cast<std::uint8_t>(_sprite->opacity() * effectiveOpacity() / 255);
    style._kind = DrawKind::PROGRESS_BAR;
    style._name = _sprite->pictureName();
    style._record = false;
    const PictureFrame& frame = *_sprite->frame();
    if (frame.isEmpty())
        return;
    // Records the covered rectangle, not the full one passed to drawPicture.
    context.record(DrawKind::PROGRESS_BAR, style._name, covered, style._color, style._opacity,
                   !frame.texture()->hasArt());
    context.pushClip(covered);
    context.drawPicture(frame, Rect(Vec2(), contentSize()), style);
    context.popClip();
}
} // namespace engine
