/*
 * Shows the target through execute(), which InstantAction::update() calls once t reaches 1.
 */
#include "engine/actions/Show.h"

#include "engine/scene/Node.h"

namespace engine
{
Show* Show::create()
{
    auto* action = new Show();
    action->autorelease();
    return action;
}

Show* Show::clone() const
{
    return create();
}

void Show::execute()
{
    target()->setVisible(true);
}
} // namespace engine
