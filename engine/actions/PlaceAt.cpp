/*
 * Moves the target to a stored position in a single step, when InstantAction::update() calls
 * execute(); no start value is captured.
 */
#include "engine/actions/PlaceAt.h"

#include "engine/scene/Node.h"

namespace engine
{
PlaceAt* PlaceAt::create(Vec2 position)
{
    auto* action = new PlaceAt(position);
    action->autorelease();
    return action;
}

PlaceAt::PlaceAt(Vec2 position) : _position(position) {}

PlaceAt* PlaceAt::clone() const
{
    return create(_position);
}

void PlaceAt::execute()
{
    target()->setPosition(_position);
}
} // namespace engine
