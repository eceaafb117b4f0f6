#pragma once

#include <functional>

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Calls a function once. Bind arguments by capture. The function may create or
// remove nodes and start or stop actions, this one's included.
class Call final : public InstantAction
{
public:
    static Call* create(std::function<void()> fn);

    [[nodiscard]] Call* clone() const override;

protected:
    void execute() override;

private:
    explicit Call(std::function<void()> fn);

    std::function<void()> _fn;
};
} // namespace engine
