/*
 * Adds a growing share of signed deltas to the colour captured in start(), one component at a
 * time.
 */
#include "engine/actions/TintBy.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine
{
namespace
{
std::uint8_t shifted(std::uint8_t start, int delta, float t)
{
    // Kept wider than a byte until clamped: 250 with delta 20 at t = 0.5 gives 260, stored as 255,
    // where a direct cast would wrap to 4.
    const long value = start + std::lround(static_cast<float>(delta) * t);
    return static_cast<std::uint8_t>(std::clamp(value, 0L, 255L));
}
} // namespace

TintBy* TintBy::create(float duration, int deltaRed, int deltaGreen, int deltaBlue)
{
    auto* action = new TintBy(duration, deltaRed, deltaGreen, deltaBlue);
    action->autorelease();
    return action;
}

TintBy::TintBy(float duration, int deltaRed, int deltaGreen, int deltaBlue)
    : IntervalAction(duration), _deltaRed(deltaRed), _deltaGreen(deltaGreen), _deltaBlue(deltaBlue)
{
}

TintBy* TintBy::clone() const
{
    return create(duration(), _deltaRed, _deltaGreen, _deltaBlue);
}

// Clamping loses information, so the reverse need not restore the colour: 250 plus 20 ends at 255,
// and minus 20 then ends at 235.
TintBy* TintBy::reverse() const
{
    return create(duration(), -_deltaRed, -_deltaGreen, -_deltaBlue);
}

void TintBy::start(Node* target)
{
    IntervalAction::start(target);
    _start = target->color();
}

void TintBy::update(float t)
{
    target()->setColor({shifted(_start.r, _deltaRed, t), shifted(_start.g, _deltaGreen, t),
                        shifted(_start.b, _deltaBlue, t)});
}
} // namespace engine
