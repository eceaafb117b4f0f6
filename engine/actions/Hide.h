#pragma once

#include "engine/actions/IntervalAction.h"

namespace engine
{
// Clears the node's own visible flag.
class Hide final : public InstantAction
{
public:
    static Hide* create();

    [[nodiscard]] Hide* clone() const override;

protected:
    void execute() override;

private:
    Hide() = default;
};
} // namespace engine
