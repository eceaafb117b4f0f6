#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine
{
class Node;

// Updates and timers, run at step d of each frame in scheduling order, with
// engine entries (the audio clock) before all others. Entries of a node pause
// while the node is off stage; entries of any other owner never pause, and the
// owner unschedules them before it dies. Unscheduling is safe at any time; an
// entry unscheduled before its turn is skipped, and entries added while the
// step runs first run next frame.
class Scheduler final
{
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int FOREVER = UINT_MAX;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Timers of a non-node owner. Fires first after delay (or interval when
    // delay is 0), then every interval (0: every frame), at most once a frame,
    // with the time since the previous firing; repeat n gives n + 1 firings.
    // A key already in use by the owner is replaced.
    void schedule(Callback fn, const void* owner, const std::string& key, float interval,
                  unsigned int repeat = FOREVER, float delay = 0.0f);
    void unschedule(const void* owner, const std::string& key);
    // Every entry of the owner: timers, update and engine entries.
    void unscheduleAll(const void* owner);
    [[nodiscard]] bool isScheduled(const void* owner, const std::string& key) const;

    // Node entries (Node::scheduleUpdate, Node::schedule): paused with the node.
    void scheduleUpdate(Node* node);
    void unscheduleUpdate(Node* node);
    [[nodiscard]] bool isUpdateScheduled(const Node* node) const;
    void scheduleForNode(Node* node, Callback fn, const std::string& key, float interval,
                         unsigned int repeat, float delay);

    // A per-frame entry of an engine service, run before every other entry.
    // One per owner; scheduling again replaces it.
    void scheduleEngineUpdate(const void* owner, Callback fn);
    void unscheduleEngine(const void* owner);

    // Step d.
    void update(float dt);
    // Drops every entry (director reset).
    void clear();

private:
    struct Entry;

    void add(std::unique_ptr<Entry> entry);
    void markRemoved(std::vector<std::unique_ptr<Entry>>& list, const void* owner,
                     const std::string* key, int kind);
    void runList(std::vector<std::unique_ptr<Entry>>& list, float dt);
    void runEntry(Entry& entry, float dt);
    void sweep();

    std::vector<std::unique_ptr<Entry>> _engineEntries;
    std::vector<std::unique_ptr<Entry>> _entries;
    int _running = 0;
    bool _needsSweep = false;
};
} // namespace engine
