/*
 * Shows one of three sprites according to the widget state and fits it to the widget's box.
 * Setters and state callbacks change a field or a picture and then go through showState(), which
 * picks the sprite and recomputes visibility, position and scale for all three. Nothing is
 * adjusted step by step, so showState() can run at any time and as often as needed.
 */
#include "engine/ui/Button.h"

#include "engine/base/Create.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/WidgetPicture.h"

namespace engine::ui
{
Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureKind kind)
{
    auto* button = new Button();
    return autoreleasedOrNull(button, button->initWithPictures(normal, pressed, disabled, kind));
}

Button::Button()
{
    setIgnoreContentSize(true);
    setTouchEnabled(true);
    setColorCascades(true);
    setOpacityCascades(true);
}

bool Button::initWithPictures(const std::string& normal, const std::string& pressed,
                              const std::string& disabled, TextureKind kind)
{
    // The sprites come from setUpRenderers(), so they can be tested only after Widget::init() has
    // run.
    if (!Widget::init() || !_normal._sprite || !_pressed._sprite || !_disabled._sprite)
        return false;
    setPictures(normal, pressed, disabled, kind);
    return true;
}

std::string Button::description() const
{
    return "Button";
}

void Button::setUpRenderers()
{
    for (Picture* picture : {&_normal, &_pressed, &_disabled})
    {
        picture->_sprite = Sprite::create();
        addRendererChild(picture->_sprite, 0, NO_TAG);
    }
}

void Button::setPictures(const std::string& normal, const std::string& pressed,
                         const std::string& disabled, TextureKind kind)
{
    // The normal picture goes last because setNormalPicture() also refreshes the size and calls
    // showState(), so one pass fits all three sprites.
    setPicture(_pressed, pressed, kind);
    setPicture(_disabled, disabled, kind);
    setNormalPicture(normal, kind);
}

void Button::setNormalPicture(const std::string& name, TextureKind kind)
{
    setPicture(_normal, name, kind);
    refreshContentSize();
    showState();
}

void Button::setPressedPicture(const std::string& name, TextureKind kind)
{
    setPicture(_pressed, name, kind);
    showState();
}

void Button::setDisabledPicture(const std::string& name, TextureKind kind)
{
    setPicture(_disabled, name, kind);
    showState();
}

void Button::setPicture(Picture& picture, const std::string& name, TextureKind kind)
{
    // Name and kind are kept even without a sprite, because copyOwnProperties() reloads pictures
    // from them.
    picture._name = name;
    picture._kind = kind;
    if (picture._sprite)
        showWidgetPicture(*picture._sprite, name, kind);
}

void Button::setPressZoom(float zoom)
{
    _pressZoom = zoom;
    showState();
}

void Button::setPressZoomEnabled(bool enabled)
{
    _pressZoomEnabled = enabled;
    showState();
}

Node* Button::mainRenderer() const
{
    return _normal._sprite;
}

Size Button::naturalSize() const
{
    // Only the normal picture counts, so the natural size does not jump when the state changes.
    return _normal._sprite ? _normal._sprite->contentSize() : Size();
}

// Returns a reference to one of the three members, never a copy: showState() finds the shown
// picture by comparing addresses.
const Button::Picture& Button::shownPicture() const
{
    const Picture* wanted = &_normal;
    if (state() == WidgetState::PRESSED)
        wanted = &_pressed;
    else if (state() == WidgetState::DISABLED)
        wanted = &_disabled;
    if (!wanted->_sprite || !hasWidgetPicture(*wanted->_sprite))
        return _normal;
    return *wanted;
}

void Button::showState()
{
    // Calls that come before setUpRenderers() has made the sprites have nothing to fit.
    if (!_normal._sprite)
        return;
    const Picture& shown = shownPicture();
    for (const Picture* picture : {&_normal, &_pressed, &_disabled})
        fitPicture(*picture, picture == &shown);
}

void Button::fitPicture(const Picture& picture, bool shown)
{
    Sprite* sprite = picture._sprite;
    sprite->setVisible(shown);
    const Size box = contentSize();
    sprite->setPosition(box.width * 0.5f, box.height * 0.5f);
    const Size own = sprite->contentSize();
    // Scales start from 1 on each call, so repeated calls do not add up and the zoom goes away
    // once the button is released.
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    // A fixed box stretches the picture, each axis on its own: a 100 x 50 picture in a 200 x 50
    // box gets scales 2 and 1. An empty picture skips this, which avoids dividing by zero.
    if (!isIgnoringContentSize() && own.width > 0.0f && own.height > 0.0f)
    {
        scaleX = box.width / own.width;
        scaleY = box.height / own.height;
    }
    // The zoom multiplies the fitted scale: with 0.1, scales 2 and 1 become 2.2 and 1.1. It also
    // applies when the normal picture stands in for a missing pressed one.
    if (shown && isPressed() && _pressZoomEnabled)
    {
        scaleX *= 1.0f + _pressZoom;
        scaleY *= 1.0f + _pressZoom;
    }
    sprite->setScaleX(scaleX);
    sprite->setScaleY(scaleY);
}

void Button::fitRenderers()
{
    showState();
}

void Button::onStateNormal()
{
    showState();
}

void Button::onStatePressed()
{
    showState();
}

void Button::onStateDisabled()
{
    showState();
}

Widget* Button::newCloneInstance() const
{
    return Button::create();
}

void Button::copyOwnProperties(const Widget* source)
{
    const auto* button = dynamic_cast<const Button*>(source);
    if (!button)
        return;
    // The fields are written directly, without the setters, as setNormalPicture() at the end calls
    // showState() with everything in place.
    _pressZoom = button->_pressZoom;
    _pressZoomEnabled = button->_pressZoomEnabled;
    setPicture(_pressed, button->_pressed._name, button->_pressed._kind);
    setPicture(_disabled, button->_disabled._name, button->_disabled._kind);
    setNormalPicture(button->_normal._name, button->_normal._kind);
}
} // namespace engine::ui
