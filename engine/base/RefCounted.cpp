/*
 * Implements the reference count, the deferred release and the flag that tells weak references of
 * an object's death.
 */
#include "engine/base/RefCounted.h"

#include <cassert>

#include "engine/base/AutoreleasePool.h"

namespace engine
{
RefCounted::~RefCounted()
{
    // Watchers share ownership of the flag, so they can still read it after the object is gone.
    if (_liveness)
        _liveness->_alive = false;
}

void RefCounted::retain()
{
    assert(_referenceCount > 0);
    ++_referenceCount;
}

void RefCounted::release()
{
    assert(_referenceCount > 0);
    if (--_referenceCount == 0)
        delete this;
}

RefCounted* RefCounted::autorelease()
{
    AutoreleasePool::instance().add(this);
    return this;
}

std::shared_ptr<Liveness> RefCounted::liveness()
{
    if (!_liveness)
        _liveness = std::make_shared<Liveness>();
    return _liveness;
}
} // namespace engine
