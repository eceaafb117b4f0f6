#pragma once

#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine
{
// Runs its parts in turn, handing each part's leftover time to the next
// within the step, so several instants may complete in one step and the
// sequence lasts the sum of its parts.
class Sequence final : public CompositeAction
{
public:
    // The list ends at the first null: Sequence::create(a, b, nullptr).
    template <typename... More> static Sequence* create(Action* first, More... more)
    {
        return create(std::vector<Action*>{first, static_cast<Action*>(more)...});
    }
    static Sequence* create(const std::vector<Action*>& actions);

    [[nodiscard]] Sequence* clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    explicit Sequence(const std::vector<Action*>& actions);

    std::size_t _index = 0;
    bool _partStarted = false;
};
} // namespace engine
