#pragma once

namespace engine
{
class Node;

// What a listener is being told about, with the node it is bound to.
class Event final
{
public:
    enum class Type
    {
        TOUCH,
        KEYBOARD,
    };

    explicit Event(Type type) : _type(type) {}

    [[nodiscard]] Type type() const
    {
        return _type;
    }
    // The node of the listener being called; null for fixed listeners.
    [[nodiscard]] Node* currentTarget() const
    {
        return _currentTarget;
    }
    void setCurrentTarget(Node* node)
    {
        _currentTarget = node;
    }

private:
    Type _type;
    Node* _currentTarget = nullptr;
};
} // namespace engine
