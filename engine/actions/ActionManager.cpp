/*
 * Keeps one element per node with a slot for each of its actions, and steps them once per update.
 * Stopping an action only empties its slot, and removing a node's actions only marks its element,
 * so indices and references stay usable while callbacks add or remove actions in mid-frame. The
 * sweep does the real erasing once no update is running.
 */
#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <cassert>

#include "engine/actions/Action.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace engine
{
ActionManager::ActionManager() = default;

ActionManager::~ActionManager()
{
    clear();
}

void ActionManager::addAction(Action* action, Node* target)
{
    if (!action || !target)
        return;
    // With asserts compiled out, an action already held is left where it is, not entered twice.
    assert(!action->isManaged() && "runAction: the action is already running");
    if (action->isManaged())
        return;
    Element* element = find(target);
    if (!element)
    {
        auto created = std::make_unique<Element>();
        created->_target = target;
        element = created.get();
        _elements.push_back(std::move(created));
        _byTarget[target] = element;
    }
    // Balanced by the release in stopSlot or clear.
    action->retain();
    action->setManaged(true);
    // The stamp delays the first step: an action added in frame 10 is skipped by the update for
    // frame 10 and steps in frame 11.
    element->_slots.push_back({action, Director::instance().frameCount(), false});
}

void ActionManager::removeAction(Action* action, const Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (Slot& slot : element->_slots)
        if (slot._action == action)
        {
            stopSlot(slot);
            break;
        }
    sweep();
}

void ActionManager::removeAllActions(const Node* target)
{
    Element* element = find(target);
    if (!element)
        return;
    for (Slot& slot : element->_slots)
        stopSlot(slot);
    // Marked at once: the node may be dying, and a frame in progress must not
    // read it when this element's turn comes.
    element->_removed = true;
    _byTarget.erase(target);
    sweep();
}

int ActionManager::actionCount(const Node* target) const
{
    const Element* element = find(target);
    if (!element)
        return 0;
    // Emptied slots stay in the list until the sweep, so only filled ones count.
    return static_cast<int>(std::count_if(element->_slots.begin(), element->_slots.end(),
                                          [](const Slot& slot) { return slot._action; }));
}

void ActionManager::stopSlot(Slot& slot)
{
    Action* action = slot._action;
    if (!action)
        return;
    // Emptied before stop and release, so that code they reach finds this slot already free and
    // cannot release the action twice.
    slot._action = nullptr;
    _needsSweep = true;
    action->setManaged(false);
    // An action removed before its first step was never started, so it gets no stop.
    if (slot._started)
        action->stop();
    action->release();
}

void ActionManager::update(float dt, std::uint64_t frame)
{
    // While this is above zero, sweep returns at once and no element or slot is erased under the
    // loops.
    ++_running;
    // Taken once: elements appended by callbacks wait for the next frame.
    const std::size_t count = _elements.size();
    for (std::size_t i = 0; i < count; ++i)
    {
        Element& element = *_elements[i];
        if (element._removed || !element._target->isOnStage())
            continue;
        stepElement(element, dt, frame);
    }
    --_running;
    sweep();
}

void ActionManager::stepElement(Element& element, float dt, std::uint64_t frame)
{
    // A callback may remove or release the node while its actions step.
    const RefPtr<Node> hold(element._target);
    // The size is read again on each pass because a callback may append slots to this node.
    for (std::size_t j = 0; j < element._slots.size(); ++j)
    {
        Slot& slot = element._slots[j];
        if (!slot._action || slot._frameAdded >= frame)
            continue;
        // The slot's reference may be released during the step, yet isDone is still asked
        // afterwards.
        const RefPtr<Action> action(slot._action);
        if (!slot._started)
        {
            // Set before start, so a removal from within start also stops the action.
            slot._started = true;
            action->start(element._target);
        }
        action->step(dt);
        // The step may have run code that stopped this action or every action
        // of the node, or added actions that moved the slots.
        Slot& after = element._slots[j];
        // A slot emptied during the step no longer matches, so the action is not stopped a second
        // time.
        if (after._action == action.get() && action->isDone())
            stopSlot(after);
        // The node's remaining actions are not stepped this frame; those still held go on once it
        // is back on stage.
        if (element._removed || !element._target->isOnStage())
            return;
    }
}

void ActionManager::sweep()
{
    if (_running > 0 || !_needsSweep)
        return;
    _needsSweep = false;
    for (auto& element : _elements)
    {
        auto& slots = element->_slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(),
                                   [](const Slot& slot) { return !slot._action; }),
                    slots.end());
        // A node that runs out of actions loses its place; its next action creates a new element
        // at the end of the order.
        if (slots.empty())
            element->_removed = true;
    }
    for (const auto& element : _elements)
    {
        if (!element->_removed)
            continue;
        const auto mapped = _byTarget.find(element->_target);
        // The node may already have a newer element, when all its actions were removed and another
        // added within one frame. The map entry is erased only if it still points to the old one.
        if (mapped != _byTarget.end() && mapped->second == element.get())
            _byTarget.erase(mapped);
    }
    std::erase_if(_elements,
                  [](const std::unique_ptr<Element>& element) { return element->_removed; });
}

ActionManager::Element* ActionManager::find(const Node* target) const
{
    const auto found = _byTarget.find(target);
    if (found == _byTarget.end() || found->second->_removed)
        return nullptr;
    return found->second;
}

void ActionManager::clear()
{
    // The lists are emptied before the releases, so code run by a destructor finds no elements
    // here.
    std::vector<std::unique_ptr<Element>> old;
    old.swap(_elements);
    _byTarget.clear();
    for (auto& element : old)
        for (Slot& slot : element->_slots)
            if (slot._action)
            {
                slot._action->setManaged(false);
                slot._action->release();
            }
}
} // namespace engine
