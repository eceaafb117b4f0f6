#include "engine/actions/CompositeAction.h"

#include <algorithm>

namespace engine
{
CompositeAction::CompositeAction(float duration, const std::vector<Action*>& parts)
    : IntervalAction(duration)
{
    for (Action* part : untilNull(parts))
        _parts.pushBack(part);
}

std::vector<Action*> CompositeAction::untilNull(const std::vector<Action*>& actions)
{
    const auto end = std::find(actions.begin(), actions.end(), nullptr);
    return {actions.begin(), end};
}

std::vector<Action*> CompositeAction::clonedParts() const
{
    std::vector<Action*> copies;
    copies.reserve(_parts.size());
    for (const Action* part : _parts)
        copies.push_back(part->clone());
    return copies;
}

void CompositeAction::start(Node* target)
{
    IntervalAction::start(target);
    _seekTime = 0.0;
}

void CompositeAction::update(float t)
{
    // Parts only run forward: an ease that dips below its last value (back
    // in) holds them still until it passes that value again.
    const double goal = static_cast<double>(t) * duration();
    if (goal <= _seekTime && t < 1.0f)
        return;
    const double delta = std::max(0.0, goal - _seekTime);
    _seekTime = goal;
    step(delta);
}
} // namespace engine
