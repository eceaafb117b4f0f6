/*
 * Drives the engine's global singletons from a test: the constructor resets them, captures the
 * log, writes the fixtures and applies the options to Files, Manifest and the view. Input helpers
 * queue events on the dispatcher and then step the director, which is when the events are
 * delivered. Because the state is global, only one harness should be alive at a time.
 */
#include "engine/testing/Harness.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/assets/Files.h"
#include "engine/assets/FrameCache.h"
#include "engine/assets/Manifest.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/platform/Application.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LeaderboardPluginStandIn.h"
#include "engine/platform/ReviewPluginStandIn.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine::testing
{
namespace
{
std::string makeTemporaryFolder()
{
    std::string pattern =
        (std::filesystem::temp_directory_path() / "engine-harness-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern holds the real folder name
    // afterwards. An empty result tells the caller that no folder was made.
    if (!mkdtemp(pattern.data()))
        return {};
    return pattern + "/";
}

Node* findIn(Node* node, const std::function<bool(Node*)>& predicate)
{
    if (!node)
        return nullptr;
    // The node itself is tested before its descendants, and renderer children before ordinary
    // ones, so the first match in that order wins.
    if (predicate(node))
        return node;
    for (Node* child : node->rendererChildren())
        if (Node* found = findIn(child, predicate))
            return found;
    for (Node* child : node->children())
        if (Node* found = findIn(child, predicate))
            return found;
    return nullptr;
}
} // namespace

Harness::Harness(HarnessOptions options)
{
    // State left by an earlier test goes first, before any option is applied, because the reset
    // would undo the options.
    resetEngine();
    setLogSink(
        [this](std::string_view tag, std::string_view line)
        {
            std::lock_guard lock(_logMutex);
            _log.push_back(std::string(tag) + ": " + std::string(line));
        });
    _fixtureFolder = makeTemporaryFolder();
    // A failure is logged and construction goes on, so tests that need no fixtures still run.
    if (_fixtureFolder.empty() || !_fixtures.writeInto(_fixtureFolder))
        logTag("harness", "could not write the fixtures into %s", _fixtureFolder.c_str());
    Files& files = Files::instance();
    if (!options._assetRoot.empty())
        files.setAssetRoot(options._assetRoot);
    if (!options._manifest.empty())
        static_cast<void>(Manifest::instance().loadText(options._manifest));
    if (options._writable.empty())
    {
        // Only a folder made here is remembered in _temporaryFolder. The destructor deletes that
        // one and leaves a folder given by the caller alone.
        _temporaryFolder = makeTemporaryFolder();
        _writablePath = _temporaryFolder;
    }
    else
    {
        _writablePath = options._writable;
    }
    files.setWritablePath(_writablePath);
    // Read back so that writablePath() reports the path in the form Files keeps it.
    _writablePath = files.writablePath();
    View* view = director().view();
    view->setFrameSize(options._frame);
    if (options._design.width > 0.0f && options._design.height > 0.0f)
        view->setDesignResolution(options._design.width, options._design.height, options._policy);
}

Harness::~Harness()
{
    // The engine is reset before the folders go, so the key-value store is closed while its folder
    // still exists. The sink captures this and must be removed before the log it writes to is
    // destroyed.
    resetEngine();
    setLogSink(nullptr);
    std::error_code ignored;
    if (!_temporaryFolder.empty())
        std::filesystem::remove_all(_temporaryFolder, ignored);
    if (!_fixtureFolder.empty())
        std::filesystem::remove_all(_fixtureFolder, ignored);
}

void Harness::resetEngine()
{
    Director::reset();
    Files::instance().reset();
    // Engine services with state of their own reset here, one line each.
    Manifest::instance().reset();
    TextureCache::instance().reset();
    FrameCache::instance().reset();
    KeyValueStore::instance().close();
    HttpClient::instance()->reset();
    AudioEngine::reset();
    Application::resetSettings();
    LeaderboardPluginStandIn::instance().reset();
    ReviewPluginStandIn::instance().reset();
}

RenderResult Harness::render() const
{
    Renderer renderer;
    return renderer.render();
}

Director& Harness::director() const
{
    return Director::instance();
}

void Harness::runScene(Scene* scene)
{
    director().runFirstScene(scene);
    // The step lets the director bring the scene on stage before the test looks at it.
    step();
}

void Harness::step(float dt)
{
    director().step(dt);
}

void Harness::stepFrames(int count, float dt)
{
    director().stepFrames(count, dt);
}

void Harness::stepSeconds(float seconds)
{
    // Part frames round up: 0.51 s is 30.6 frames and becomes 31. The small slack absorbs float
    // error, so 0.5 s stays at 30 frames even if the division lands slightly above 30.
    const auto frames = static_cast<int>(std::ceil(seconds / FRAME_SECONDS - 1e-3f));
    stepFrames(frames, FRAME_SECONDS);
}

Vec2 Harness::toView(Vec2 world) const
{
    // World y grows upwards and view y downwards. In a window 960 points high, world y 100 becomes
    // view y 860.
    return {world.x, director().winSize().height - world.y};
}

void Harness::tap(Vec2 world, int id)
{
    touchDown(world, id);
    touchUp(world, id);
}

void Harness::touchDown(Vec2 world, int id)
{
    director().eventDispatcher().queueTouch(EventDispatcher::TouchPhase::BEGAN, id, toView(world));
    step();
}

void Harness::touchMove(Vec2 world, int id)
{
    director().eventDispatcher().queueTouch(EventDispatcher::TouchPhase::MOVED, id, toView(world));
    step();
}

void Harness::touchUp(Vec2 world, int id)
{
    director().eventDispatcher().queueTouch(EventDispatcher::TouchPhase::ENDED, id, toView(world));
    step();
}

void Harness::touchCancel(Vec2 world, int id)
{
    director().eventDispatcher().queueTouch(EventDispatcher::TouchPhase::CANCELLED, id,
                                            toView(world));
    step();
}

void Harness::drag(Vec2 from, Vec2 to, int frames, int id)
{
    touchDown(from, id);
    // A count of zero or less still makes one move, so the touch reaches the end point before it
    // is lifted.
    const int moves = std::max(1, frames);
    // Starts at 1 because the touch is already down at the start. From x 0 to 100 in 4 frames the
    // moves land on 25, 50, 75 and 100, and the whole drag steps 6 frames.
    for (int i = 1; i <= moves; ++i)
        touchMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(moves)), id);
    touchUp(to, id);
}

void Harness::key(KeyCode code)
{
    EventDispatcher& dispatcher = director().eventDispatcher();
    dispatcher.queueKey(code, true);
    dispatcher.queueKey(code, false);
    step();
}

Node* Harness::find(const std::function<bool(Node*)>& predicate) const
{
    // With no running scene the search returns null.
    return findIn(director().runningScene(), predicate);
}

Node* Harness::findByTag(int tag) const
{
    return find([tag](Node* node) { return node->tag() == tag; });
}

Rect Harness::worldBox(const Node* node) const
{
    return node ? node->worldBoundingBox() : Rect();
}

bool Harness::isShown(const Node* node) const
{
    return node && node->isVisibleInTree();
}

std::vector<std::string> Harness::log() const
{
    std::lock_guard lock(_logMutex);
    return _log;
}

bool Harness::logContains(const std::string& text) const
{
    // Lines are searched as stored, tag included, so "harness: " finds that tag's lines. A text
    // cannot match across two lines.
    std::lock_guard lock(_logMutex);
    for (const std::string& line : _log)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

void Harness::clearLog()
{
    std::lock_guard lock(_logMutex);
    _log.clear();
}
} // namespace engine::testing
