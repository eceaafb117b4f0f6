#pragma once

#include "engine/base/Vec2.h"

namespace engine::ui
{
// The automatic motion of a scroll view, on frame time: a glide whose speed
// decays linearly to rest, or an eased move to a target (a bounce back or a
// timed scroll). Like actions, a motion ends once its elapsed time reaches its
// duration less 1 µs, so 0.3 s at 1/60 s a frame takes 18 frames.
class ScrollMotion final
{
public:
    enum class Kind
    {
        NONE,
        GLIDE,
        BOUNCE,
        TIMED,
    };

    // Points per second at the start.
    void startGlide(Vec2 velocity, float seconds);
    // Ease-out from `from` to `to`.
    void startEased(Kind kind, Vec2 from, Vec2 to, float seconds);
    void stop()
    {
        _kind = Kind::NONE;
    }
    [[nodiscard]] Kind kind() const
    {
        return _kind;
    }
    [[nodiscard]] bool isRunning() const
    {
        return _kind != Kind::NONE;
    }

    // A glide's distance over the next dt.
    [[nodiscard]] Vec2 glideStep(float dt);
    // An eased move's position after the next dt.
    [[nodiscard]] Vec2 easedStep(float dt);
    // Whether the last step reached the end.
    [[nodiscard]] bool isDone() const;

private:
    Kind _kind = Kind::NONE;
    double _elapsed = 0.0;
    double _seconds = 0.0;
    Vec2 _velocity;
    Vec2 _from;
    Vec2 _to;
};
} // namespace engine::ui
