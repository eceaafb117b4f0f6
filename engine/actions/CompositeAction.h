#pragma once

#include <vector>

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefVector.h"

namespace engine
{
// Base of the actions made of parts (sequence, parallel, finite repeat). They
// drive their parts by step() with leftover time; update(t), which an ease
// calls, moves them forward to t of their duration.
class CompositeAction : public IntervalAction
{
public:
    void start(Node* target) override;
    void update(float t) override;

protected:
    // Keeps the parts up to the first null.
    CompositeAction(float duration, const std::vector<Action*>& parts);
    [[nodiscard]] const RefVector<Action>& parts() const
    {
        return _parts;
    }
    // Autoreleased clones of the parts, for clone().
    [[nodiscard]] std::vector<Action*> clonedParts() const;
    // The parts up to the first null.
    [[nodiscard]] static std::vector<Action*> untilNull(const std::vector<Action*>& actions);

private:
    RefVector<Action> _parts;
    double _seekTime = 0.0;
};
} // namespace engine
