#pragma once

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Scene.h"

namespace engine
{
// A scene change through a colour, for replaceScene. The outgoing scene fades
// to the colour over the first half of the duration and the incoming scene
// fades in from it over the second half, on frame time. Both scenes run while
// both are on stage. The transition itself is never entered.
class FadeTransition final : public Scene
{
public:
    // Null without a scene.
    static FadeTransition* create(float duration, Scene* scene, const Rgb& color = BLACK);

    [[nodiscard]] float duration() const
    {
        return _duration;
    }
    [[nodiscard]] Rgb fadeColor() const
    {
        return _fadeColor;
    }
    [[nodiscard]] Scene* incomingScene() const
    {
        return _incoming.get();
    }
    // Null before the fade begins, when no scene ran before, and after the end.
    [[nodiscard]] Scene* outgoingScene() const
    {
        return _outgoing.get();
    }
    // Elapsed / duration in [0, 1].
    [[nodiscard]] float progress() const;
    // What the renderer draws: this scene, then the colour at this opacity.
    [[nodiscard]] Scene* visibleScene() const;
    [[nodiscard]] std::uint8_t overlayOpacity() const;

    // Director use: step c adds dt and answers true once the fade is over.
    [[nodiscard]] bool advance(float dt);
    void setOutgoingScene(Scene* scene);
    void clearScenes();

private:
    FadeTransition() = default;
    bool initWithScene(float duration, Scene* scene, const Rgb& color);

    float _duration = 0.0f;
    double _elapsed = 0.0;
    Rgb _fadeColor = BLACK;
    RefPtr<Scene> _incoming;
    RefPtr<Scene> _outgoing;
};
} // namespace engine
