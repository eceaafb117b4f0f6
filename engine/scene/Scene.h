#pragma once

#include "engine/scene/Node.h"

namespace engine
{
// The root of a tree the director runs. Sized to the window, corner positioned.
class Scene : public Node
{
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
};
} // namespace engine
