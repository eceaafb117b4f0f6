#pragma once

#include "engine/ui/Layout.h"

namespace engine::ui
{
// A layout that stacks its children top-down in the order they were added,
// flush left, each placed by its own anchor.
class VBox : public Layout
{
public:
    static VBox* create();
    static VBox* create(const Size& size);
    [[nodiscard]] std::string description() const override;

protected:
    VBox();

    [[nodiscard]] Widget* newCloneInstance() const override;
};
} // namespace engine::ui
