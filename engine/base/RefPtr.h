#pragma once

#include <cstddef>
#include <utility>

namespace engine
{
// The retaining pointer: holds one reference to a RefCounted object for as
// long as it points at it. Game code keeps nodes it does not parent this way.
template <typename T> class RefPtr final
{
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object)
    {
        if (_object)
            _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr()
    {
        if (_object)
            _object->release();
    }

    RefPtr& operator=(const RefPtr& other)
    {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept
    {
        if (this != &other)
        {
            T* old = std::exchange(_object, std::exchange(other._object, nullptr));
            if (old)
                old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* object)
    {
        reset(object);
        return *this;
    }

    // Retains the new object before releasing the old one, so resetting to the
    // object already held is safe.
    void reset(T* object = nullptr)
    {
        if (object)
            object->retain();
        T* old = std::exchange(_object, object);
        if (old)
            old->release();
    }

    [[nodiscard]] T* get() const
    {
        return _object;
    }
    T* operator->() const
    {
        return _object;
    }
    T& operator*() const
    {
        return *_object;
    }
    explicit operator bool() const
    {
        return _object != nullptr;
    }
    operator T*() const
    {
        return _object;
    }

private:
    T* _object = nullptr;
};
} // namespace engine
