/*
 * Holds the clock and both scenes of a fade, and derives from them which scene shows and how much
 * the colour covers it. The caller sets the outgoing scene, which restarts the clock, advances
 * until told the fade is over, then clears the scenes.
 */
#include "engine/scene/FadeTransition.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Create.h"

namespace engine
{
FadeTransition* FadeTransition::create(float duration, Scene* scene, const Rgb& color)
{
    auto* fade = new FadeTransition();
    return autoreleasedOrNull(fade, fade->initWithScene(duration, scene, color));
}

bool FadeTransition::initWithScene(float duration, Scene* scene, const Rgb& color)
{
    if (!scene || !Scene::init())
        return false;
    _duration = std::max(0.0f, duration);
    _fadeColor = color;
    _incoming = scene;
    return true;
}

float FadeTransition::progress() const
{
    // No duration counts as finished, which also avoids dividing by zero.
    if (_duration <= 0.0f)
        return 1.0f;
    return static_cast<float>(std::clamp(_elapsed / _duration, 0.0, 1.0));
}

Scene* FadeTransition::visibleScene() const
{
    if (progress() < 0.5f && _outgoing)
        return _outgoing.get();
    return _incoming.get();
}

std::uint8_t FadeTransition::overlayOpacity() const
{
    const float t = progress();
    // Cover peaks at t = 0.5, just where visibleScene swaps scenes, so the swap is hidden. Both t
    // = 0.25 and t = 0.75 give 0.5, an opacity of 128.
    const float cover = t < 0.5f ? t * 2.0f : 2.0f - t * 2.0f;
    return static_cast<std::uint8_t>(std::lround(std::clamp(cover, 0.0f, 1.0f) * 255.0f));
}

bool FadeTransition::advance(float dt)
{
    _elapsed += dt;
    // The tolerance keeps rounding in the summed frame times from costing an extra frame.
    return _elapsed >= _duration - Action::TIME_EPSILON_SECONDS;
}

void FadeTransition::setOutgoingScene(Scene* scene)
{
    _outgoing = scene;
    _elapsed = 0.0;
}

void FadeTransition::clearScenes()
{
    _outgoing = nullptr;
    _incoming = nullptr;
}
} // namespace engine
