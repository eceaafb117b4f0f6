#pragma once

#include "engine/actions/CompositeAction.h"

namespace engine
{
// Runs an action for n cycles, restarting it from the beginning each cycle and
// handing leftover time to the next cycle within the step.
class Repeat final : public CompositeAction
{
public:
    // n below 1 completes at once without running the action.
    static Repeat* create(Action* action, int times);

    [[nodiscard]] Repeat* clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    Repeat(Action* action, int times);
    [[nodiscard]] Action& inner() const
    {
        return *parts()[0];
    }

    int _times = 1;
    int _cycle = 0;
    bool _innerStarted = false;
};
} // namespace engine
