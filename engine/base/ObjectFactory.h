#pragma once

#include <functional>
#include <string>
#include <unordered_map>

namespace engine
{
class RefCounted;

// Makes objects by registered class name (the UI reader names its widgets).
class ObjectFactory final
{
public:
    using CreateFunction = std::function<RefCounted*()>;

    // A static Registration registers its name while the program loads; a
    // second registration of a name replaces the first.
    struct Registration
    {
        Registration(const std::string& name, CreateFunction create);
    };

    static ObjectFactory& instance();

    void add(const std::string& name, CreateFunction create);
    // What the name's function answers (a `create` result is autoreleased), or
    // null for an unknown name.
    [[nodiscard]] RefCounted* make(const std::string& name) const;
    [[nodiscard]] bool has(const std::string& name) const;

private:
    ObjectFactory() = default;

    std::unordered_map<std::string, CreateFunction> _creators;
};
} // namespace engine
