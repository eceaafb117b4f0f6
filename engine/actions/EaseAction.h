#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/RefPtr.h"

namespace engine
{
// Runs an inner action over the same duration with its progress remapped.
class EaseAction : public IntervalAction
{
public:
    void start(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit EaseAction(IntervalAction* inner);
    [[nodiscard]] IntervalAction* inner() const
    {
        return _inner.get();
    }
    // Maps t in [0, 1] to the inner progress; 0 and 1 map to themselves.
    [[nodiscard]] virtual float ease(float t) const = 0;

private:
    RefPtr<IntervalAction> _inner;
};
} // namespace engine
