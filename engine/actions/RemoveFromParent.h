#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Removes the node from its parent, with cleanup.
class RemoveFromParent final : public InstantAction
{
public:
    static RemoveFromParent* create();

    [[nodiscard]] RemoveFromParent* clone() const override;

protected:
    void execute() override;

private:
    RemoveFromParent() = default;
};
} // namespace engine
