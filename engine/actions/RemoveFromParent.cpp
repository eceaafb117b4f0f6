/*
 * Detaches the target in a single step through execute(); it has no settings, so clone() is simply
 * another create().
 */
#include "engine/actions/RemoveFromParent.h"

#include "engine/scene/Node.h"

namespace engine
{
RemoveFromParent* RemoveFromParent::create()
{
    auto* action = new RemoveFromParent();
    action->autorelease();
    return action;
}

RemoveFromParent* RemoveFromParent::clone() const
{
    return create();
}

void RemoveFromParent::execute()
{
    target()->removeFromParent(true);
}
} // namespace engine
