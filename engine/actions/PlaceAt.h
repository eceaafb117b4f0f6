#pragma once

#include "engine/actions/IntervalAction.h"
#include "engine/base/Vec2.h"

namespace engine
{
// Sets the node's position at once.
class PlaceAt final : public InstantAction
{
public:
    static PlaceAt* create(Vec2 position);

    [[nodiscard]] PlaceAt* clone() const override;

protected:
    void execute() override;

private:
    explicit PlaceAt(Vec2 position);

    Vec2 _position;
};
} // namespace engine
