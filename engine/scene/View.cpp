/*
 * Turns a frame in pixels and an optional design resolution into a scale and a window in points.
 * Both setters store their input and rerun applyPolicy(), so they can be called in either order.
 */
#include "engine/scene/View.h"

namespace engine
{
View* View::create()
{
    auto* view = new View();
    view->autorelease();
    return view;
}

View* View::create(const std::string& title, const Rect& frame, float zoom)
{
    View* view = create();
    view->_title = title;
    view->_zoom = zoom > 0.0f ? zoom : 1.0f;
    view->setFrameSize(frame.size);
    return view;
}

void View::setFrameSize(const Size& pixels)
{
    _frameSize = pixels;
    applyPolicy();
}

void View::setDesignResolution(float width, float height, ResolutionPolicy policy)
{
    if (width <= 0.0f || height <= 0.0f)
        return;
    _design = {width, height};
    _policy = policy;
    _hasDesign = true;
    applyPolicy();
}

Size View::designSize() const
{
    return _hasDesign ? _design : _frameSize;
}

void View::applyPolicy()
{
    if (!_hasDesign || _frameSize.width <= 0.0f || _frameSize.height <= 0.0f)
    {
        _scale = 1.0f;
        _window = _frameSize;
        return;
    }
    if (_policy == ResolutionPolicy::FIXED_WIDTH)
    {
        // A 640 × 1136 frame with a 320 × 480 design gives scale 2 and a window of 320 × 568, so
        // the design height is not kept.
        _scale = _frameSize.width / _design.width;
        _window = {_design.width, _frameSize.height / _scale};
        return;
    }
    _scale = _frameSize.height / _design.height;
    _window = {_frameSize.width / _scale, _design.height};
}
} // namespace engine
