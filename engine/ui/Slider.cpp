/*
 * Turns touches on a bar into a clamped whole-number percent and places the ball and fill to show
 * it. The touch handlers let the base class claim and track the touch, then set the percent and
 * report through one callback. Placement goes through placeParts, which reads the content size,
 * _percent and _maxPercent, so a change to one of these must be followed by it or by
 * setRenderersDirty.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Create.h"
#include "engine/input/Touch.h"
#include "engine/scene/ProgressBar.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui
{
namespace
{
// The fill sits under the ball, the ball above everything.
constexpr int BAR_Z = -3;
constexpr int FILL_Z = -2;
constexpr int BALL_Z = -1;
} // namespace

Slider* Slider::create()
{
    auto* slider = new Slider();
    return autoreleasedOrNull(slider, slider->init());
}

Slider::Slider()
{
    // Runs before the renderers exist: it asks naturalSize for a size while _bar is still null,
    // hence the null test there.
    setIgnoreContentSize(true);
    setTouchEnabled(true);
}

bool Slider::init()
{
    return Widget::init() && _bar && _ball;
}

std::string Slider::description() const
{
    return "Slider";
}

void Slider::setUpRenderers()
{
    _bar = Sprite::create();
    _ball = Sprite::create();
    addRendererChild(_bar, BAR_Z, NO_TAG);
    addRendererChild(_ball, BALL_Z, NO_TAG);
}

void Slider::setBarPicture(const std::string& name, TextureKind kind)
{
    _barPicture = {name, kind};
    showWidgetPicture(*_bar, name, kind);
    refreshContentSize();
    // With the size ignored, a new picture of the same size leaves refreshContentSize nothing to
    // do, so the fit is requested here as well.
    setRenderersDirty();
}

void Slider::setBallPictures(const std::string& normal, const std::string& pressed,
                             const std::string& disabled, TextureKind kind)
{
    _ballNormal = {normal, kind};
    _ballPressed = {pressed, kind};
    _ballDisabled = {disabled, kind};
    showBall();
}

void Slider::setFillPicture(const std::string& name, TextureKind kind)
{
    _fillPicture = {name, kind};
    if (_fill)
        removeRendererChild(_fill);
    _fill = nullptr;
    Sprite* sprite = Sprite::create();
    if (!sprite)
        return;
    showWidgetPicture(*sprite, name, kind);
    _fill = ProgressBar::create(sprite);
    if (_fill)
        addRendererChild(_fill, FILL_Z, NO_TAG);
    setRenderersDirty();
    placeParts();
}

void Slider::setMaxPercent(int maxPercent)
{
    // At least 1, because placeParts divides by it. Lowering the maximum from 100 to 50 turns a
    // percent of 80 into 50, and raising it again does not bring 80 back.
    _maxPercent = std::max(1, maxPercent);
    setPercent(_percent);
}

void Slider::setPercent(int percent)
{
    _percent = std::clamp(percent, 0, _maxPercent);
    placeParts();
}

void Slider::onSliderEvent(SliderCallback callback)
{
    _sliderCallback = std::move(callback);
}

void Slider::send(SliderEvent event)
{
    if (!_sliderCallback)
        return;
    RefPtr<Slider> keep(this);
    // A copy is called, so the handler may replace the stored callback while it runs.
    SliderCallback callback = _sliderCallback;
    callback(this, event);
}

void Slider::setPercentFromTouch(const Touch& touch)
{
    const float width = contentSize().width;
    if (width <= 0.0f)
        return;
    const float local = worldToLocal(touch.location()).x;
    // With width 200 and maximum 100, x = 50 gives 25 and x = 199 gives 99 (99.5 truncated); x =
    // -10 gives -5, which setPercent raises to 0.
    setPercent(static_cast<int>(std::trunc(local / width * static_cast<float>(_maxPercent))));
}

bool Slider::onTouchBegan(Touch* touch, Event* event)
{
    if (!Widget::onTouchBegan(touch, event))
        return false;
    // Set before either event, so a BALL_DOWN handler already reads the new percent.
    setPercentFromTouch(*touch);
    send(SliderEvent::BALL_DOWN);
    send(SliderEvent::PERCENT_CHANGED);
    return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event)
{
    if (!isTrackingTouch())
        return;
    Widget::onTouchMoved(touch, event);
    // The ball follows even when the touch leaves the bar or cancelPress was called, as neither
    // ends the tracking.
    setPercentFromTouch(*touch);
    send(SliderEvent::PERCENT_CHANGED);
}

void Slider::onTouchEnded(Touch* touch, Event* event)
{
    // Tested before the base call, which ends the tracking; afterwards the test would fail and
    // BALL_UP would not be sent.
    if (!isTrackingTouch())
        return;
    Widget::onTouchEnded(touch, event);
    send(SliderEvent::BALL_UP);
}

void Slider::onTouchCancelled(Touch* touch, Event* event)
{
    if (!isTrackingTouch())
        return;
    Widget::onTouchCancelled(touch, event);
    send(SliderEvent::BALL_CANCEL);
}

Node* Slider::mainRenderer() const
{
    return _bar;
}

Size Slider::naturalSize() const
{
    return _bar ? _bar->contentSize() : Size();
}

void Slider::showBall()
{
    const PictureName* wanted = &_ballNormal;
    if (state() == WidgetState::PRESSED)
        wanted = &_ballPressed;
    else if (state() == WidgetState::DISABLED)
        wanted = &_ballDisabled;
    if (wanted->_name.empty())
        wanted = &_ballNormal;
    showWidgetPicture(*_ball, wanted->_name, wanted->_kind);
}

void Slider::placeParts()
{
    const Size box = contentSize();
    const Vec2 centre{box.width * 0.5f, box.height * 0.5f};
    _ball->setPosition(box.width * static_cast<float>(_percent) / static_cast<float>(_maxPercent),
                       centre.y);
    for (Node* part : {static_cast<Node*>(_bar), static_cast<Node*>(_fill)})
    {
        if (!part)
            continue;
        part->setAnchorPoint({0.5f, 0.5f});
        part->setPosition(centre);
        const Size own = part->contentSize();
        // Stretches only in custom-size mode: a 300 x 20 box over a 150 x 10 bar gives scale 2 on
        // both axes. An empty picture keeps scale 1, which avoids a division by zero.
        const bool stretch = !isIgnoringContentSize() && own.width > 0.0f && own.height > 0.0f;
        part->setScaleX(stretch ? box.width / own.width : 1.0f);
        part->setScaleY(stretch ? box.height / own.height : 1.0f);
    }
    if (_fill)
        _fill->setPercentage(100.0f * static_cast<float>(_percent) /
                             static_cast<float>(_maxPercent));
}

void Slider::fitRenderers()
{
    placeParts();
}

void Slider::onStateNormal()
{
    showBall();
}

void Slider::onStatePressed()
{
    showBall();
}

void Slider::onStateDisabled()
{
    showBall();
}

Widget* Slider::newCloneInstance() const
{
    return Slider::create();
}

void Slider::copyOwnProperties(const Widget* source)
{
    const auto* slider = dynamic_cast<const Slider*>(source);
    if (!slider)
        return;
    setBarPicture(slider->_barPicture._name, slider->_barPicture._kind);
    setFillPicture(slider->_fillPicture._name, slider->_fillPicture._kind);
    _ballNormal = slider->_ballNormal;
    _ballPressed = slider->_ballPressed;
    _ballDisabled = slider->_ballDisabled;
    showBall();
    // Must precede setPercent, which clamps to it: a source at 150 of 200 would otherwise arrive
    // as 100.
    _maxPercent = slider->_maxPercent;
    setPercent(slider->_percent);
}
} // namespace engine::ui
