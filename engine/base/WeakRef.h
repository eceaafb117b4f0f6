#pragma once

#include <memory>

#include "engine/base/RefCounted.h"

namespace engine
{
// A non-owning pointer that reads as null once its object has been deleted.
template <typename T> class WeakRef final
{
public:
    WeakRef() = default;
    WeakRef(T* object) // NOLINT: converting on purpose, like a raw pointer
    {
        reset(object);
    }

    void reset(T* object = nullptr)
    {
        _object = object;
        _liveness = object ? object->liveness() : nullptr;
    }

    [[nodiscard]] T* get() const
    {
        return _liveness && _liveness->_alive ? _object : nullptr;
    }
    T* operator->() const
    {
        return get();
    }
    explicit operator bool() const
    {
        return get() != nullptr;
    }

private:
    T* _object = nullptr;
    std::shared_ptr<Liveness> _liveness;
};
} // namespace engine
