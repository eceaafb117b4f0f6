#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine
{
// A vector that retains what it holds and releases it on erase or destruction.
// A copy retains every element again, so code can iterate a copy of a child
// list while the original changes.
template <typename T> class RefVector final
{
public:
    using iterator = typename std::vector<T*>::const_iterator;

    RefVector() = default;
    RefVector(std::initializer_list<T*> objects)
    {
        for (T* object : objects)
            pushBack(object);
    }
    RefVector(const RefVector& other) : _objects(other._objects)
    {
        retainAll();
    }
    RefVector(RefVector&& other) noexcept : _objects(std::move(other._objects))
    {
        other._objects.clear();
    }
    ~RefVector()
    {
        clear();
    }
    RefVector& operator=(const RefVector& other)
    {
        if (this != &other)
        {
            RefVector copy(other);
            swap(copy);
        }
        return *this;
    }
    RefVector& operator=(RefVector&& other) noexcept
    {
        if (this != &other)
        {
            clear();
            _objects.swap(other._objects);
        }
        return *this;
    }

    void pushBack(T* object)
    {
        if (!object)
            return;
        object->retain();
        _objects.push_back(object);
    }
    void insert(std::size_t index, T* object)
    {
        if (!object)
            return;
        object->retain();
        _objects.insert(_objects.begin() + static_cast<std::ptrdiff_t>(std::min(index, size())),
                        object);
    }
    void erase(std::size_t index)
    {
        if (index >= size())
            return;
        T* object = _objects[index];
        _objects.erase(_objects.begin() + static_cast<std::ptrdiff_t>(index));
        object->release();
    }
    // Removes the first occurrence; false when absent.
    bool eraseObject(const T* object)
    {
        const int index = indexOf(object);
        if (index < 0)
            return false;
        erase(static_cast<std::size_t>(index));
        return true;
    }
    void popBack()
    {
        if (!_objects.empty())
            erase(size() - 1);
    }
    void clear()
    {
        std::vector<T*> old;
        old.swap(_objects);
        for (T* object : old)
            object->release();
    }
    void swap(RefVector& other) noexcept
    {
        _objects.swap(other._objects);
    }

    [[nodiscard]] std::size_t size() const
    {
        return _objects.size();
    }
    [[nodiscard]] bool empty() const
    {
        return _objects.empty();
    }
    [[nodiscard]] T* at(std::size_t index) const
    {
        return index < size() ? _objects[index] : nullptr;
    }
    T* operator[](std::size_t index) const
    {
        return _objects[index];
    }
    [[nodiscard]] T* front() const
    {
        return _objects.empty() ? nullptr : _objects.front();
    }
    [[nodiscard]] T* back() const
    {
        return _objects.empty() ? nullptr : _objects.back();
    }
    [[nodiscard]] int indexOf(const T* object) const
    {
        const auto found = std::find(_objects.begin(), _objects.end(), object);
        return found == _objects.end() ? -1 : static_cast<int>(found - _objects.begin());
    }
    [[nodiscard]] bool contains(const T* object) const
    {
        return indexOf(object) >= 0;
    }
    iterator begin() const
    {
        return _objects.begin();
    }
    iterator end() const
    {
        return _objects.end();
    }

    // Reorders without touching the counts.
    template <typename Less> void stableSort(Less less)
    {
        std::stable_sort(_objects.begin(), _objects.end(), less);
    }
    void reserve(std::size_t count)
    {
        _objects.reserve(count);
    }

private:
    void retainAll()
    {
        for (T* object : _objects)
            object->retain();
    }

    std::vector<T*> _objects;
};
} // namespace engine
