#pragma once

#include "engine/base/RefCounted.h"

namespace engine
{
// Finishes a `create`: an object whose init failed is destroyed and null is
// answered; otherwise the object is autoreleased.
//   Node* node = new Node();
//   return autoreleasedOrNull(node, node->init());
template <typename T> T* autoreleasedOrNull(T* object, bool initialised)
{
    if (!object)
        return nullptr;
    if (!initialised)
    {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
} // namespace engine
