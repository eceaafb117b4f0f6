#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine
{
class Action;
class Node;

// Runs the nodes' actions at step c. Nodes step in the order in which they got
// their earliest running action, and a node's actions in the order they were
// run. An action added during a frame first steps in the next frame, and only
// while its node is on stage. Actions are retained here; nodes are not, except
// for the length of their step.
class ActionManager final
{
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // frame: the director's frame count when the action was run.
    void addAction(Action* action, Node* target);
    void removeAction(Action* action, const Node* target);
    void removeAllActions(const Node* target);
    [[nodiscard]] int actionCount(const Node* target) const;

    // Step c: steps actions run before the given frame.
    void update(float dt, std::uint64_t frame);
    // Drops everything without stopping it (director reset).
    void clear();

private:
    struct Slot
    {
        Action* _action = nullptr;
        std::uint64_t _frameAdded = 0;
        bool _started = false;
    };
    struct Element
    {
        Node* _target = nullptr;
        std::vector<Slot> _slots;
        bool _removed = false;
    };

    void stepElement(Element& element, float dt, std::uint64_t frame);
    void stopSlot(Slot& slot);
    void sweep();
    [[nodiscard]] Element* find(const Node* target) const;

    std::vector<std::unique_ptr<Element>> _elements;
    std::unordered_map<const Node*, Element*> _byTarget;
    std::uint64_t _currentFrame = 0;
    int _running = 0;
    bool _needsSweep = false;
};
} // namespace engine
