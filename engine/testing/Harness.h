#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Size.h"
#include "engine/base/Types.h"
#include "engine/base/Vec2.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/View.h"
#include "engine/testing/HarnessFixtures.h"

namespace engine
{
class Node;
class Scene;
} // namespace engine

namespace engine::testing
{
struct HarnessOptions
{
    // Pixels of the emulated device.
    Size _frame = View::DEFAULT_FRAME_PIXELS;
    // A design resolution to set; none when either side is 0 (points = pixels).
    Size _design;
    ResolutionPolicy _policy = ResolutionPolicy::FIXED_WIDTH;
    // Empty: the default asset root.
    std::string _assetRoot;
    // Empty: a fresh temporary folder, removed with the harness.
    std::string _writable;
    // JSON text used instead of the asset root's manifest.json; empty: the file.
    std::string _manifest;
};

// A headless director on the virtual clock for tests. Construction resets the
// director, its services and the engine caches; destruction resets them again
// and removes the temporary writable folder. Touch helpers take world points,
// queue the events and step one frame each.
class Harness final
{
public:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    explicit Harness(HarnessOptions options = {});
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    [[nodiscard]] Director& director() const;
    // Runs the scene as the first scene and steps one frame, so it is on stage.
    void runScene(Scene* scene);

    void step(float dt = FRAME_SECONDS);
    void stepFrames(int count, float dt = FRAME_SECONDS);
    // Whole frames of FRAME_SECONDS covering the time.
    void stepSeconds(float seconds);

    // Down, one frame, up, one frame.
    void tap(Vec2 world, int id = 0);
    void touchDown(Vec2 world, int id = 0);
    void touchMove(Vec2 world, int id = 0);
    void touchUp(Vec2 world, int id = 0);
    void touchCancel(Vec2 world, int id = 0);
    // Down at from, frames moves in even steps ending at to, then up at to.
    void drag(Vec2 from, Vec2 to, int frames, int id = 0);
    // Pressed and released in one frame.
    void key(KeyCode code);

    // Depth first over the running scene, renderer children included.
    [[nodiscard]] Node* find(const std::function<bool(Node*)>& predicate) const;
    [[nodiscard]] Node* findByTag(int tag) const;
    [[nodiscard]] Rect worldBox(const Node* node) const;
    // The node's own flag and each ancestor's.
    [[nodiscard]] bool isShown(const Node* node) const;

    // Renders the running scene (both halves of a fade) at the frame size:
    // the picture and the draw list.
    [[nodiscard]] RenderResult render() const;

    // Log lines since construction (or clearLog), each "tag: text".
    [[nodiscard]] std::vector<std::string> log() const;
    [[nodiscard]] bool logContains(const std::string& text) const;
    void clearLog();
    // Addresses the game asked the application to open, in order.
    [[nodiscard]] const std::vector<std::string>& openedURLs() const
    {
        return Application::openedURLs();
    }

    [[nodiscard]] const std::string& writablePath() const
    {
        return _writablePath;
    }
    // A two-frame sheet, a digit atlas and one PNG, in a temporary folder of
    // their own (not the writable one), removed with the harness.
    [[nodiscard]] const HarnessFixtures& fixtures() const
    {
        return _fixtures;
    }

private:
    void resetEngine();
    [[nodiscard]] Vec2 toView(Vec2 world) const;

    std::string _temporaryFolder;
    std::string _fixtureFolder;
    HarnessFixtures _fixtures;
    std::string _writablePath;
    mutable std::mutex _logMutex;
    std::vector<std::string> _log;
};
} // namespace engine::testing
