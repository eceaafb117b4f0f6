#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Sets the node's own visible flag.
class Show final : public InstantAction
{
public:
    static Show* create();

    [[nodiscard]] Show* clone() const override;

protected:
    void execute() override;

private:
    Show() = default;
};
} // namespace engine
