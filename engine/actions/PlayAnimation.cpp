/*
 * Maps elapsed time to a frame index and sets that frame on the target sprite. start() captures
 * the sprite and its frame, update() picks the index, and stop() may restore the frame before
 * dropping both. The sprite is held by a plain pointer, valid only between start() and stop().
 */
#include "engine/actions/PlayAnimation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace engine
{
// Reads the animation's duration at once, so create() must reject null first.
PlayAnimation::PlayAnimation(Animation* animation)
    : IntervalAction(animation->duration()), _animation(animation)
{
}

PlayAnimation* PlayAnimation::create(Animation* animation)
{
    if (animation == nullptr)
        return nullptr;
    auto* action = new PlayAnimation(animation);
    action->autorelease();
    return action;
}

PlayAnimation* PlayAnimation::clone() const
{
    return create(_animation.get());
}

void PlayAnimation::start(Node* target)
{
    IntervalAction::start(target);
    _sprite = dynamic_cast<Sprite*>(target);
    _original = _sprite != nullptr ? _sprite->frame() : nullptr;
    if (_sprite != nullptr && !_animation->frames().empty())
    {
        _sprite->setFrame(_animation->frames().front().get());
        // Must match the frame just set, because show() skips an index equal to _shown.
        _shown = 0;
    }
}

void PlayAnimation::update(float t)
{
    const auto& frames = _animation->frames();
    const float delay = _animation->delayPerUnit();
    if (_sprite == nullptr || frames.empty())
        return;
    if (t >= 1.0f || delay <= 0.0f)
    {
        show(frames.size() - 1);
        return;
    }
    const double loopTime = static_cast<double>(delay) * static_cast<double>(frames.size());
    // Uses elapsed time rather than t, so an ease changes only when the last frame is forced.
    const double time = std::min(elapsed(), static_cast<double>(duration()));
    // With delay 0.1 and 4 frames a loop lasts 0.4, so time 0.95 falls at 0.15 and shows frame 1.
    const double inLoop = std::fmod(time, loopTime);
    // A frame begins at i × delay; the tolerance keeps float sums on the boundary.
    const auto index = static_cast<std::size_t>((inLoop + TIME_EPSILON_SECONDS) / delay);
    // Just before a loop ends the tolerance can push the index to frames.size().
    show(std::min(index, frames.size() - 1));
}

void PlayAnimation::show(std::size_t index)
{
    if (index == _shown)
        return;
    _shown = index;
    _sprite->setFrame(_animation->frames()[index].get());
}

void PlayAnimation::stop()
{
    if (_sprite != nullptr && _animation->restoresOriginalFrame() && _original)
        _sprite->setFrame(_original.get());
    _sprite = nullptr;
    _original = nullptr;
    IntervalAction::stop();
}
} // namespace engine
