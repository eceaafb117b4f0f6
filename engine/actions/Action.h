#pragma once

#include "engine/base/RefCounted.h"

namespace engine
{
class Node;

// Something a node does over frames. One object is one run at a time: it keeps
// its own progress, and may run again once its earlier run has ended, starting
// over. Use clone() to give the same action to several nodes.
//
// The action manager drives it: start() at its first step, then step(dt) each
// frame until isDone(), then stop(). Composites drive their parts the same way.
class Action : public RefCounted
{
public:
    // Completion tolerance: an action completes when elapsed ≥ duration − 1 µs.
    static constexpr double TIME_EPSILON_SECONDS = 1e-6;

    // A new, autoreleased action with the same settings and no progress.
    [[nodiscard]] virtual Action* clone() const = 0;
    // Seconds; 0 for instants, and the sum of a finite repeat's cycles.
    [[nodiscard]] virtual float duration() const = 0;
    [[nodiscard]] bool isDone() const
    {
        return _done;
    }
    // The node of the current run; null before its first step and after stop.
    [[nodiscard]] Node* target() const
    {
        return _target;
    }
    [[nodiscard]] bool isRunning() const
    {
        return _target != nullptr;
    }

    // Begins a run on the node, from the beginning. Restarting a running
    // action is asserted.
    virtual void start(Node* target);
    // Advances by dt seconds. Answers the part of dt not used once the action
    // completed in this step (0 while it runs on), so that a sequence can hand
    // it to its next part.
    virtual double step(double dt) = 0;
    // Ends the run, finished or not.
    virtual void stop();

    // Set while the action manager holds the action for a node.
    void setManaged(bool managed)
    {
        _managed = managed;
    }
    [[nodiscard]] bool isManaged() const
    {
        return _managed;
    }

protected:
    Action() = default;
    void finish()
    {
        _done = true;
    }
    // Starts the part if needed and steps it by remaining, which becomes the
    // part's leftover. True once the part completed (it is then stopped);
    // false while it runs on or when the part's code stopped this action.
    bool stepPart(Action& part, bool& partStarted, double& remaining);

private:
    Node* _target = nullptr;
    bool _done = false;
    bool _managed = false;
};
} // namespace engine
