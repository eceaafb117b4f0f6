#pragma once

#include <limits>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"

namespace engine
{
// Runs an action in cycles until stopped, handing leftover time to the next
// cycle within the step. A cycle that lasts 0 runs once per step.
class RepeatForever final : public Action
{
public:
    static RepeatForever* create(Action* action);

    [[nodiscard]] RepeatForever* clone() const override;
    [[nodiscard]] float duration() const override
    {
        return std::numeric_limits<float>::infinity();
    }
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    explicit RepeatForever(Action* action);

    RefPtr<Action> _inner;
    bool _innerStarted = false;
};
} // namespace engine
