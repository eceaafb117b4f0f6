/*
 * Runs per-frame callbacks and timers from two lists, the engine entries first. Scheduling appends
 * an entry, replacing an earlier one of the same identity or, for node updates, keeping the one
 * already there. Unscheduling only marks entries as removed; sweep erases them, at once when idle
 * or after the step when one is running. Callbacks may therefore change the lists freely while
 * update walks them.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

namespace engine
{
namespace
{
// Timers complete like actions: within a microsecond of their period, so that
// 0.5 s at dt = 1/60 takes exactly 30 frames despite float dt.
constexpr double TIME_EPSILON_SECONDS = 1e-6;

// ANY is only a filter for markRemoved; no entry stores it.
enum EntryKind
{
    TIMER = 0,
    UPDATE = 1,
    ENGINE = 2,
    ANY = -1,
};
} // namespace

struct Scheduler::Entry
{
    // Compared as an identity only, never dereferenced.
    const void* _owner = nullptr;
    // Null for owners that are not nodes; when set, the entry is skipped while the node is off
    // stage.
    Node* _node = nullptr;
    std::string _key;
    Callback _fn;
    int _kind = TIMER;
    double _interval = 0.0;
    double _delay = 0.0;
    unsigned int _repeat = FOREVER;
    unsigned int _firings = 0;
    // Whole time since the last firing, handed to the callback. _accumulated instead counts
    // towards the next firing and keeps the remainder of the last one.
    double _sinceFiring = 0.0;
    double _accumulated = 0.0;
    bool _removed = false;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(Callback fn, const void* owner, const std::string& key, float interval,
                         unsigned int repeat, float delay)
{
    if (!fn || !owner)
        return;
    // Marked before the new entry is added, which would otherwise match too. A replaced timer
    // loses its place and runs at the end of the order.
    markRemoved(_entries, owner, &key, TIMER);
    auto entry = std::make_unique<Entry>();
    entry->_owner = owner;
    entry->_key = key;
    entry->_fn = std::move(fn);
    // A negative interval becomes 0 and fires every frame.
    entry->_interval = std::max(0.0f, interval);
    entry->_delay = std::max(0.0f, delay);
    entry->_repeat = repeat;
    add(std::move(entry));
}

void Scheduler::scheduleForNode(Node* node, Callback fn, const std::string& key, float interval,
                                unsigned int repeat, float delay)
{
    if (!node || !fn)
        return;
    schedule(std::move(fn), node, key, interval, repeat, delay);
    // The guard above covers both cases in which schedule returns early, so the last entry is the
    // one just added.
    _entries.back()->_node = node;
}

void Scheduler::scheduleUpdate(Node* node)
{
    if (!node || isUpdateScheduled(node))
        return;
    auto entry = std::make_unique<Entry>();
    entry->_owner = node;
    entry->_node = node;
    entry->_kind = UPDATE;
    add(std::move(entry));
}

void Scheduler::unscheduleUpdate(Node* node)
{
    markRemoved(_entries, node, nullptr, UPDATE);
}

bool Scheduler::isUpdateScheduled(const Node* node) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [node](const std::unique_ptr<Entry>& entry) {
                           // Entries marked during a step may still be in the list, so they must
                           // not count; otherwise scheduling again in the same step would be
                           // ignored.
                           return !entry->_removed && entry->_kind == UPDATE &&
                                  entry->_owner == node;
                       });
}

void Scheduler::scheduleEngineUpdate(const void* owner, Callback fn)
{
    if (!owner || !fn)
        return;
    markRemoved(_engineEntries, owner, nullptr, ENGINE);
    auto entry = std::make_unique<Entry>();
    entry->_owner = owner;
    entry->_fn = std::move(fn);
    entry->_kind = ENGINE;
    _engineEntries.push_back(std::move(entry));
}

void Scheduler::unscheduleEngine(const void* owner)
{
    markRemoved(_engineEntries, owner, nullptr, ENGINE);
}

void Scheduler::unschedule(const void* owner, const std::string& key)
{
    markRemoved(_entries, owner, &key, TIMER);
}

void Scheduler::unscheduleAll(const void* owner)
{
    markRemoved(_entries, owner, nullptr, ANY);
    markRemoved(_engineEntries, owner, nullptr, ANY);
}

bool Scheduler::isScheduled(const void* owner, const std::string& key) const
{
    return std::any_of(_entries.begin(), _entries.end(),
                       [owner, &key](const std::unique_ptr<Entry>& entry)
                       {
                           return !entry->_removed && entry->_kind == TIMER &&
                                  entry->_owner == owner && entry->_key == key;
                       });
}

void Scheduler::add(std::unique_ptr<Entry> entry)
{
    _entries.push_back(std::move(entry));
}

// A null key matches every key, and ANY matches every kind.
void Scheduler::markRemoved(std::vector<std::unique_ptr<Entry>>& list, const void* owner,
                            const std::string* key, int kind)
{
    for (auto& entry : list)
    {
        if (entry->_removed || entry->_owner != owner)
            continue;
        if (kind != ANY && entry->_kind != kind)
            continue;
        if (key && entry->_key != *key)
            continue;
        entry->_removed = true;
        // A removed entry's function may hold the last reference to something
        // whose destructor unschedules again; drop it only when not running it.
        _needsSweep = true;
    }
    sweep();
}

void Scheduler::update(float dt)
{
    // A counter rather than a flag, so a nested update does not let sweep erase entries under the
    // outer loop.
    ++_running;
    runList(_engineEntries, dt);
    runList(_entries, dt);
    --_running;
    sweep();
}

void Scheduler::runList(std::vector<std::unique_ptr<Entry>>& list, float dt)
{
    // Entries added during the step sit past the count taken here.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i)
    {
        // The reference survives a callback that grows the list: the vector may move its pointers,
        // but the entries stay where they are.
        Entry& entry = *list[i];
        if (entry._removed)
            continue;
        // Skipped before any time is added, so a paused timer resumes with the time it had left.
        if (entry._node && !entry._node->isOnStage())
            continue;
        runEntry(entry, dt);
    }
}

void Scheduler::runEntry(Entry& entry, float dt)
{
    if (entry._kind == UPDATE)
    {
        // Keeps the node alive if its update drops the last other reference to it.
        const RefPtr<Node> hold(entry._node);
        entry._node->update(dt);
        return;
    }
    if (entry._kind == ENGINE)
    {
        entry._fn(dt);
        return;
    }
    entry._sinceFiring += dt;
    entry._accumulated += dt;
    // Delay 2 with interval 0.5 fires at 2 s, then 2.5 s, then 3 s.
    const double period =
        entry._firings == 0 && entry._delay > 0.0 ? entry._delay : entry._interval;
    // Passing slightly early leaves a negative remainder, which is raised to 0 below. A 1.7 s
    // frame at interval 0.5 leaves 1.2, cut to 0.5, so the next frame fires again and the rest is
    // dropped.
    if (entry._accumulated + TIME_EPSILON_SECONDS < period)
        return;
    // Subtracting the period keeps the rate exact; at most one firing a frame,
    // so a long frame does not queue up a burst.
    entry._accumulated = std::min(std::max(0.0, entry._accumulated - period), entry._interval);
    const auto sinceFiring = static_cast<float>(entry._sinceFiring);
    entry._sinceFiring = 0.0;
    ++entry._firings;
    // With repeat 2 the third firing gives 3 > 2 and ends the timer. Marking it before the call
    // lets the callback schedule the same key again without the new entry being affected.
    if (entry._repeat != FOREVER && entry._firings > entry._repeat)
    {
        entry._removed = true;
        _needsSweep = true;
    }
    // Entries live until the sweep after the step, so the function stays valid
    // even when it unschedules or replaces itself.
    const RefPtr<Node> hold(entry._node);
    entry._fn(sinceFiring);
}

void Scheduler::sweep()
{
    if (_running > 0 || !_needsSweep)
        return;
    // Cleared before any function is destroyed, so a removal made by a destructor sets it again
    // and gets its own sweep.
    _needsSweep = false;
    std::vector<std::unique_ptr<Entry>> dropped;
    for (auto* list : {&_engineEntries, &_entries})
    {
        // Stable, because the list order is the running order.
        auto split = std::stable_partition(list->begin(), list->end(),
                                           [](const auto& entry) { return !entry->_removed; });
        std::move(split, list->end(), std::back_inserter(dropped));
        list->erase(split, list->end());
    }
    // Functions die last, once the lists are consistent again.
    dropped.clear();
}

// During a step the marks make the remaining entries be skipped, and the memory is released when
// the step ends.
void Scheduler::clear()
{
    for (auto* list : {&_engineEntries, &_entries})
        for (auto& entry : *list)
            entry->_removed = true;
    _needsSweep = true;
    sweep();
}
} // namespace engine
