#pragma once

#include <memory>

namespace engine
{
// Shared liveness flag behind WeakRef: cleared when its object dies.
struct Liveness
{
    bool _alive = true;
};

// Intrusive reference count for engine objects. The count starts at 1 and the
// object deletes itself when it reaches 0. `autorelease` gives up one reference
// at the end of the current frame (step f), which is how `create` hands out
// objects nobody holds yet. Game thread only.
class RefCounted
{
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted();

    void retain();
    void release();
    RefCounted* autorelease();
    [[nodiscard]] int referenceCount() const
    {
        return _referenceCount;
    }

    // The flag WeakRef watches; made on first use.
    [[nodiscard]] std::shared_ptr<Liveness> liveness();

private:
    int _referenceCount = 1;
    std::shared_ptr<Liveness> _liveness;
};
} // namespace engine
