/*
 * Holds raw pointers that each stand for one owed release, and pays them off in batches.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/RefCounted.h"

namespace engine
{
AutoreleasePool& AutoreleasePool::instance()
{
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(RefCounted* object)
{
    if (object)
        _objects.push_back(object);
}

void AutoreleasePool::drain()
{
    while (!_objects.empty())
    {
        std::vector<RefCounted*> batch;
        // Swapping first lets destructors call add without invalidating the loop; the outer loop
        // then picks up what they added.
        batch.swap(_objects);
        for (RefCounted* object : batch)
            object->release();
    }
}

bool AutoreleasePool::contains(const RefCounted* object) const
{
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}
} // namespace engine
