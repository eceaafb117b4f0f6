/*
 * Creates the root node of a tree and sizes it to the window after the base init succeeds.
 */
#include "engine/scene/Scene.h"

#include "engine/base/Create.h"
#include "engine/scene/Director.h"

namespace engine
{
Scene* Scene::create()
{
    auto* scene = new Scene();
    return autoreleasedOrNull(scene, scene->init());
}

bool Scene::init()
{
    if (!Node::init())
        return false;
    coverWindow();
    return true;
}
} // namespace engine
