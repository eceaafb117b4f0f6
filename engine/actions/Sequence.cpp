/*
 * Steps one part at a time, with _index naming the current part and _partStarted telling whether
 * it is open. An empty list finishes at the first step and returns all of dt.
 */
#include "engine/actions/Sequence.h"

#include "engine/base/RefPtr.h"

namespace engine
{
namespace
{
float totalDuration(const std::vector<Action*>& actions)
{
    float total = 0.0f;
    for (const Action* action : actions)
        total += action->duration();
    return total;
}
} // namespace

Sequence* Sequence::create(const std::vector<Action*>& actions)
{
    auto* sequence = new Sequence(untilNull(actions));
    sequence->autorelease();
    return sequence;
}

Sequence::Sequence(const std::vector<Action*>& actions)
    : CompositeAction(totalDuration(actions), actions)
{
}

Sequence* Sequence::clone() const
{
    return create(clonedParts());
}

void Sequence::start(Node* target)
{
    CompositeAction::start(target);
    _index = 0;
    _partStarted = false;
}

double Sequence::step(double dt)
{
    const RefPtr<Sequence> hold(this);
    double remaining = dt;
    while (_index < parts().size())
    {
        // Parts of 0.2 and 0.5 stepped by 0.3 finish the first and give the second 0.1.
        if (!stepPart(*parts()[_index], _partStarted, remaining))
            return 0.0;
        ++_index;
    }
    finish();
    return remaining;
}

void Sequence::stop()
{
    // Only the current part can be open; after the last one _index equals the part count.
    if (_partStarted && _index < parts().size())
        parts()[_index]->stop();
    _partStarted = false;
    CompositeAction::stop();
}
} // namespace engine
