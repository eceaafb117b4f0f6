#pragma once

#include "engine/base/RefCounted.h"
#include "engine/base/Vec2.h"

namespace engine
{
// One finger. Locations are in world points (origin bottom left, y up), except
// the *InView ones (origin top left, y down). Valid while its events dispatch.
class Touch final : public RefCounted
{
public:
    Touch(int id, Vec2 startInView, float windowHeight);

    [[nodiscard]] int id() const
    {
        return _id;
    }
    [[nodiscard]] Vec2 location() const;
    [[nodiscard]] Vec2 previousLocation() const;
    [[nodiscard]] Vec2 startLocation() const;
    [[nodiscard]] Vec2 delta() const;
    [[nodiscard]] Vec2 locationInView() const
    {
        return _inView;
    }
    [[nodiscard]] Vec2 startLocationInView() const
    {
        return _startInView;
    }

    void moveTo(Vec2 inView);

private:
    [[nodiscard]] Vec2 toWorld(Vec2 inView) const;

    int _id = 0;
    float _windowHeight = 0.0f;
    Vec2 _inView;
    Vec2 _previousInView;
    Vec2 _startInView;
};
} // namespace engine
