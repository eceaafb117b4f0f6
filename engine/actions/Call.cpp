#include "engine/actions/Call.h"

#include <utility>

#include "engine/base/RefPtr.h"

namespace engine
{
Call* Call::create(std::function<void()> fn)
{
    auto* action = new Call(std::move(fn));
    action->autorelease();
    return action;
}

Call::Call(std::function<void()> fn) : _fn(std::move(fn)) {}

Call* Call::clone() const
{
    return create(_fn);
}

void Call::execute()
{
    if (!_fn)
        return;
    // The function may stop the action that owns this call and release it.
    const RefPtr<Call> hold(this);
    _fn();
}
} // namespace engine
