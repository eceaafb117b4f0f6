#pragma once

#include <vector>

namespace engine
{
class RefCounted;

// Objects handed out by `create` wait here for their one deferred release. The
// director drains the pool at the end of every frame (step f).
class AutoreleasePool final
{
public:
    static AutoreleasePool& instance();

    void add(RefCounted* object);
    // Releases each object once per time it was added, including objects added
    // by destructors that run during the drain.
    void drain();
    [[nodiscard]] bool contains(const RefCounted* object) const;
    [[nodiscard]] int size() const
    {
        return static_cast<int>(_objects.size());
    }

private:
    AutoreleasePool() = default;

    std::vector<RefCounted*> _objects;
};
} // namespace engine
