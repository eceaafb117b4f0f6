/*
 * Advances the game frame by frame and carries scenes through their life. A request only parks a
 * scene in _pending; late in step, applyPendingScene makes it the running scene, directly or
 * through a fade. During a fade _running already holds the incoming scene while _transition keeps
 * the outgoing one, until finishFade settles both. Touches suspended by replaceScene are resumed
 * when the change completes or turns out to be empty.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/ActionManager.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/GameThread.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/FadeTransition.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/View.h"

namespace engine
{
Director& Director::instance()
{
    // Never destroyed: nodes released during static destruction still reach
    // their services.
    static Director* director = new Director();
    return *director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()), _view(View::create())
{
    GameThread::bindToCurrentThread();
}

Director::~Director() = default;

void Director::reset()
{
    instance().resetState();
}

void Director::resetState()
{
    _pending = nullptr;
    // The outgoing scene of a fade is no longer in _running, so it is exited here; the incoming
    // one is exited below.
    if (_transition)
    {
        RefPtr<FadeTransition> fade = std::move(_transition);
        exitScene(fade->outgoingScene());
        fade->clearScenes();
    }
    if (_running)
    {
        RefPtr<Scene> leaving = std::move(_running);
        exitScene(leaving);
    }
    AutoreleasePool::instance().drain();
    _actionManager->clear();
    _scheduler->clear();
    _eventDispatcher->clear();
    _eventDispatcher->setTouchSuspended(false);
    // Clearing and binding again makes the thread that calls reset the game thread.
    GameThread::clear();
    GameThread::bindToCurrentThread();
    _frameEndHooks.clear();
    _view = View::create();
    _frameInterval = DEFAULT_FRAME_INTERVAL_SECONDS;
    _showStats = false;
    _loopRunning = true;
    _frameCount = 0;
    _elapsed = 0.0;
    AutoreleasePool::instance().drain();
}

View* Director::view() const
{
    return _view.get();
}

TextureCache& Director::textureCache() const
{
    return TextureCache::instance();
}

void Director::setView(View* view)
{
    // Null is ignored, so the size getters can use _view without a check.
    if (view)
        _view = view;
}

Size Director::winSize() const
{
    return _view->visibleSize();
}

Size Director::visibleSize() const
{
    return _view->visibleSize();
}

Vec2 Director::visibleOrigin() const
{
    return _view->visibleOrigin();
}

void Director::runFirstScene(Scene* scene)
{
    if (!scene)
        return;
    // Only a start from an empty stage leaves touches on; with a scene or fade present the call
    // behaves as replaceScene.
    if (_running || _transition)
    {
        replaceScene(scene);
        return;
    }
    _pending = scene;
}

void Director::replaceScene(Scene* scene)
{
    if (!scene)
        return;
    _pending = scene;
    // Paths through applyPendingScene that do not start a fade resume touches; a started fade
    // leaves that to finishFade.
    _eventDispatcher->setTouchSuspended(true);
}

Scene* Director::runningScene() const
{
    return _running.get();
}

FadeTransition* Director::transition() const
{
    return _transition.get();
}

std::vector<Scene*> Director::scenesOnStage() const
{
    std::vector<Scene*> scenes;
    if (_transition && _transition->outgoingScene())
        scenes.push_back(_transition->outgoingScene());
    if (_running)
        scenes.push_back(_running.get());
    return scenes;
}

bool Director::isSceneInEntryTransition(const Node* root) const
{
    return _transition && root && root == _transition->incomingScene();
}

void Director::setFrameInterval(float seconds)
{
    if (seconds > 0.0f)
        _frameInterval = seconds;
}

void Director::stopFrameLoop()
{
    _loopRunning = false;
}

void Director::startFrameLoop()
{
    _loopRunning = true;
}

void Director::step(float dt)
{
    if (!_loopRunning)
        return;
    // Counted before the work, so the actions receive this frame's own number, starting at 1.
    ++_frameCount;
    _elapsed += dt;
    _eventDispatcher->dispatchQueued();
    GameThread::runPending();
    advanceTransition(dt);
    _actionManager->update(dt, _frameCount);
    _scheduler->update(dt);
    // Coming after the updates, this applies a scene requested by a touch, action or timer in the
    // same frame; the new scene's first updates come in the next one.
    applyPendingScene();
    AutoreleasePool::instance().drain();
    runFrameEndHooks();
}

void Director::stepFrames(int count, float dt)
{
    const float frameDt = dt > 0.0f ? dt : _frameInterval;
    for (int i = 0; i < count; ++i)
        step(frameDt);
}

void Director::advanceTransition(float dt)
{
    if (!_transition)
        return;
    if (_transition->advance(dt))
        finishFade();
}

void Director::applyPendingScene()
{
    if (!_pending)
        return;
    // _pending is emptied before callbacks run, so a request made from onEnter is kept and applied
    // in the next frame.
    RefPtr<Scene> incoming = std::move(_pending);
    // The running fade is completed first: its old scene exits and its incoming scene gets
    // onEnterTransitionFinished before being replaced itself.
    if (_transition)
        finishFade();
    if (auto* fade = dynamic_cast<FadeTransition*>(incoming.get()))
    {
        beginFade(fade);
        return;
    }
    switchScene(incoming);
}

void Director::switchScene(Scene* incoming)
{
    // Replacing a scene with itself neither exits nor enters it.
    if (incoming == _running.get())
    {
        _eventDispatcher->setTouchSuspended(false);
        return;
    }
    if (_running)
    {
        // The local reference keeps the old scene alive through its exit calls. It is exited and
        // cleaned up before the new one enters, and runningScene answers null in between.
        RefPtr<Scene> outgoing = std::move(_running);
        outgoing->onExitTransitionStarted();
        exitScene(outgoing);
    }
    _running = incoming;
    incoming->onEnter();
    incoming->onEnterTransitionFinished();
    _eventDispatcher->setTouchSuspended(false);
}

void Director::beginFade(FadeTransition* fade)
{
    Scene* incoming = fade->incomingScene();
    // A fade without a scene, or to the one already running, is dropped without a transition.
    if (!incoming || incoming == _running.get())
    {
        _eventDispatcher->setTouchSuspended(false);
        return;
    }
    // Finishing an earlier fade in this step resumed touches; they stay off
    // until this one ends.
    _eventDispatcher->setTouchSuspended(true);
    // Has to precede the assignment to _running: from then on the fade's reference is what keeps
    // the old scene here. It also restarts the fade's clock.
    fade->setOutgoingScene(_running.get());
    _transition = fade;
    _running = incoming;
    if (Scene* outgoing = fade->outgoingScene())
        outgoing->onExitTransitionStarted();
    // onEnterTransitionFinished is held back until finishFade.
    incoming->onEnter();
}

void Director::finishFade()
{
    // Emptied first, so transition() already answers null in the callbacks below.
    RefPtr<FadeTransition> fade = std::move(_transition);
    if (Scene* outgoing = fade->outgoingScene())
        exitScene(outgoing);
    fade->clearScenes();
    if (_running)
        _running->onEnterTransitionFinished();
    _eventDispatcher->setTouchSuspended(false);
}

void Director::exitScene(Scene* scene)
{
    if (!scene)
        return;
    // Keeps the scene alive if onExit or cleanup drops the last other reference.
    const RefPtr<Scene> hold(scene);
    // A scene that is not on stage gets no onExit but is still cleaned up.
    if (scene->isOnStage())
        scene->onExit();
    scene->cleanup();
}

int Director::addFrameEndHook(std::function<void()> hook)
{
    if (!hook)
        return -1;
    // Ids count up from 1, so the -1 given for an empty function does not name a hook.
    _frameEndHooks.push_back({++_nextHookId, std::move(hook), false});
    return _nextHookId;
}

void Director::removeFrameEndHook(int id)
{
    for (FrameEndHook& hook : _frameEndHooks)
        if (hook._id == id)
            hook._removed = true;
    // While hooks run, entries are only marked: erasing would shift the indexes of the loop and
    // could destroy the function being executed. runFrameEndHooks erases them afterwards.
    if (!_runningHooks)
        std::erase_if(_frameEndHooks, [](const FrameEndHook& hook) { return hook._removed; });
}

void Director::runFrameEndHooks()
{
    _runningHooks = true;
    // Hooks added meanwhile first run next frame.
    const std::size_t count = _frameEndHooks.size();
    for (std::size_t i = 0; i < count; ++i)
        if (!_frameEndHooks[i]._removed)
            _frameEndHooks[i]._fn();
    _runningHooks = false;
    std::erase_if(_frameEndHooks, [](const FrameEndHook& hook) { return hook._removed; });
}
} // namespace engine
