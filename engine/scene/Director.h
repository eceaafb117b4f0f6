#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

namespace engine
{
class ActionManager;
class EventDispatcher;
class FadeTransition;
class Node;
class Scene;
class Scheduler;
class TextureCache;
class View;

// Runs the frames and owns the services every node uses. A frame of dt runs:
// a) queued touches and keys, b) the game-thread queue, c) the transition and
// then the actions, d) updates and timers, e) a requested scene change,
// f) the autorelease pool, g) the frame-end hooks (rendering, capture).
// Tests and the headless host step it on a virtual clock. Game thread only.
class Director final
{
public:
    static constexpr float DEFAULT_FRAME_INTERVAL_SECONDS = 1.0f / 60.0f;

    static Director& instance();
    // Back to a fresh state: scenes exited, cleaned up and released; services
    // emptied; default view, frame interval and loop. Used by test harnesses.
    static void reset();

    [[nodiscard]] View* view() const;
    void setView(View* view);
    // In points.
    [[nodiscard]] Size winSize() const;
    [[nodiscard]] Size visibleSize() const;
    [[nodiscard]] Vec2 visibleOrigin() const;

    // Both switch scenes at step e; the last request of a frame wins, and an
    // earlier one is released without entering. replaceScene suspends touches
    // from the call until the switch (or its fade) is complete. A FadeTransition
    // may be passed; a request during a fade completes the fade first.
    void runFirstScene(Scene* scene);
    void replaceScene(Scene* scene);
    // Null before the first scene; the incoming scene from the start of a fade.
    [[nodiscard]] Scene* runningScene() const;
    // The running fade, or null.
    [[nodiscard]] FadeTransition* transition() const;
    // Scenes whose trees are on stage, topmost last: the running scene, with
    // the outgoing scene before it during a fade.
    [[nodiscard]] std::vector<Scene*> scenesOnStage() const;
    // True while root is the incoming scene of a running fade.
    [[nodiscard]] bool isSceneInEntryTransition(const Node* root) const;

    void setFrameInterval(float seconds);
    [[nodiscard]] float frameInterval() const
    {
        return _frameInterval;
    }
    void setShowStats(bool show)
    {
        _showStats = show;
    }
    [[nodiscard]] bool isShowingStats() const
    {
        return _showStats;
    }

    // A stopped loop runs no frames: step does nothing and queued functions wait.
    void stopFrameLoop();
    void startFrameLoop();
    [[nodiscard]] bool isFrameLoopRunning() const
    {
        return _loopRunning;
    }
    void step(float dt);
    // dt ≤ 0 means the frame interval.
    void stepFrames(int count, float dt = 0.0f);
    // Frames run so far; during a frame, that frame's number (from 1).
    [[nodiscard]] std::uint64_t frameCount() const
    {
        return _frameCount;
    }
    [[nodiscard]] double elapsedTime() const
    {
        return _elapsed;
    }

    [[nodiscard]] Scheduler& scheduler() const
    {
        return *_scheduler;
    }
    [[nodiscard]] ActionManager& actionManager() const
    {
        return *_actionManager;
    }
    [[nodiscard]] EventDispatcher& eventDispatcher() const
    {
        return *_eventDispatcher;
    }
    [[nodiscard]] TextureCache& textureCache() const;

    // Run in order at step g of every frame. Answers an id for removal; safe
    // to add or remove from inside a hook (changes apply from the next hook).
    int addFrameEndHook(std::function<void()> hook);
    void removeFrameEndHook(int id);

private:
    Director();
    ~Director();

    void resetState();
    void advanceTransition(float dt);
    void applyPendingScene();
    void switchScene(Scene* incoming);
    void beginFade(FadeTransition* fade);
    void finishFade();
    void exitScene(Scene* scene);
    void runFrameEndHooks();

    std::unique_ptr<Scheduler> _scheduler;
    std::unique_ptr<ActionManager> _actionManager;
    std::unique_ptr<EventDispatcher> _eventDispatcher;
    RefPtr<View> _view;
    RefPtr<Scene> _running;
    RefPtr<Scene> _pending;
    RefPtr<FadeTransition> _transition;
    struct FrameEndHook
    {
        int _id = 0;
        std::function<void()> _fn;
        bool _removed = false;
    };

    // A deque keeps a running hook in place while another hook adds one.
    std::deque<FrameEndHook> _frameEndHooks;
    bool _runningHooks = false;
    int _nextHookId = 0;
    float _frameInterval = DEFAULT_FRAME_INTERVAL_SECONDS;
    bool _showStats = false;
    bool _loopRunning = true;
    std::uint64_t _frameCount = 0;
    double _elapsed = 0.0;
};
} // namespace engine
