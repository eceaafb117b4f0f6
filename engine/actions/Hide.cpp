/*
 * Hides the target through execute(), which InstantAction::update() calls once t reaches 1.
 */
#include "engine/actions/Hide.h"

#include "engine/scene/Node.h"

namespace engine
{
Hide* Hide::create()
{
    auto* action = new Hide();
    action->autorelease();
    return action;
}

Hide* Hide::clone() const
{
    return create();
}

void Hide::execute()
{
    target()->setVisible(false);
}
} // namespace engine
