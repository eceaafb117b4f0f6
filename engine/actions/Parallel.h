#pragma once

#include <vector>

#include "engine/actions/CompositeAction.h"

namespace engine
{
// Runs its parts together; it lasts as long as the longest.
class Parallel final : public CompositeAction
{
public:
    // The list ends at the first null: Parallel::create(a, b, nullptr).
    template <typename... More> static Parallel* create(Action* first, More... more)
    {
        return create(std::vector<Action*>{first, static_cast<Action*>(more)...});
    }
    static Parallel* create(const std::vector<Action*>& actions);

    [[nodiscard]] Parallel* clone() const override;
    void start(Node* target) override;
    double step(double dt) override;
    void stop() override;

private:
    explicit Parallel(const std::vector<Action*>& actions);

    std::vector<bool> _running;
};
} // namespace engine
