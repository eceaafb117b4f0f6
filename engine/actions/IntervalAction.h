#pragma once

#include "engine/actions/Action.h"

namespace engine
{
// An action of fixed duration driven by progress t = elapsed / duration in
// [0, 1]; t is 1 at the first step when the duration is 0. Subclasses read
// their start values in start() and apply t in update().
class IntervalAction : public Action
{
public:
    [[nodiscard]] IntervalAction* clone() const override = 0;
    [[nodiscard]] float duration() const override
    {
        return _duration;
    }
    void start(Node* target) override;
    double step(double dt) override;
    // Applies progress t; eases may pass values outside [0, 1].
    virtual void update(float t) = 0;
    [[nodiscard]] double elapsed() const
    {
        return _elapsed;
    }

protected:
    explicit IntervalAction(float duration);

private:
    float _duration = 0.0f;
    double _elapsed = 0.0;
};

// A zero-length action: it does its work once, at its first step.
class InstantAction : public IntervalAction
{
public:
    void update(float t) override;

protected:
    InstantAction() : IntervalAction(0.0f) {}
    virtual void execute() = 0;
};
} // namespace engine
