#include "engine/input/Touch.h"

namespace engine
{
Touch::Touch(int id, Vec2 startInView, float windowHeight)
    : _id(id), _windowHeight(windowHeight), _inView(startInView), _previousInView(startInView),
      _startInView(startInView)
{
}

Vec2 Touch::toWorld(Vec2 inView) const
{
    return {inView.x, _windowHeight - inView.y};
}

Vec2 Touch::location() const
{
    return toWorld(_inView);
}

Vec2 Touch::previousLocation() const
{
    return toWorld(_previousInView);
}

Vec2 Touch::startLocation() const
{
    return toWorld(_startInView);
}

Vec2 Touch::delta() const
{
    return location() - previousLocation();
}

void Touch::moveTo(Vec2 inView)
{
    _previousInView = _inView;
    _inView = inView;
}
} // namespace engine
