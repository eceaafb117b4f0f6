/*
 * Shows one label, set in a font file or a system family, and keeps the widget's size and the
 * label's in step. Setters that can change the measured text hand the value to the label and then
 * call refreshContentSize, which remeasures or schedules fitRenderers depending on the size mode.
 * fitRenderers computes the rest scale that the press zoom is added to, so both state hooks depend
 * on its result.
 */
#include "engine/ui/Text.h"

#include "engine/assets/Files.h"
#include "engine/base/Create.h"
#include "engine/scene/Label.h"

namespace engine::ui
{
Text* Text::create()
{
    auto* text = new Text();
    return autoreleasedOrNull(text, text->init());
}

Text* Text::create(const std::string& text, const std::string& fontName, float fontSize)
{
    auto* widget = new Text();
    return autoreleasedOrNull(widget, widget->initWithText(text, fontName, fontSize));
}

Text::Text()
{
    setIgnoreContentSize(true);
}

bool Text::init()
{
    return Widget::init() && _label;
}

bool Text::initWithText(const std::string& text, const std::string& fontName, float fontSize)
{
    if (!init())
        return false;
    setFontName(fontName);
    setFontSize(fontSize);
    setString(text);
    return true;
}

std::string Text::description() const
{
    return "Label";
}

void Text::setUpRenderers()
{
    _label = Label::createSystem("", _fontName, _fontSize);
    if (_label)
        addRendererChild(_label, -1, NO_TAG);
}

void Text::setString(const std::string& text)
{
    _label->setString(text);
    refreshContentSize();
}

const std::string& Text::string() const
{
    return _label->string();
}

int Text::stringLength() const
{
    return _label->stringLength();
}

void Text::setFontName(const std::string& name)
{
    _fontName = name;
    if (!name.empty() && Files::instance().exists(name))
    {
        _label->setTrueTypeConfig({name, _fontSize});
        _type = TRUETYPE_FONT;
    }
    else
    {
        _label->setSystemFontName(name);
        _label->setSystemFontSize(_fontSize);
        _type = SYSTEM_FONT;
    }
    refreshContentSize();
}

void Text::setFontSize(float size)
{
    _fontSize = size;
    _label->setSystemFontSize(size);
    // A TrueType configuration holds name and size together, so a new size means a new
    // configuration.
    if (_type == TRUETYPE_FONT)
        _label->setTrueTypeConfig({_fontName, size});
    refreshContentSize();
}

void Text::setTextAreaSize(const Size& size)
{
    _textAreaSize = size;
    _label->setDimensions(size);
    // In custom-size mode the area also becomes the content size, replacing the one set before;
    // copyOwnProperties has to allow for this.
    if (!isIgnoringContentSize())
        setContentSize(size);
    refreshContentSize();
}

void Text::setTextHorizontalAlignment(HAlign align)
{
    _label->setHorizontalAlignment(align);
}

HAlign Text::textHorizontalAlignment() const
{
    return _label->horizontalAlignment();
}

void Text::setTextVerticalAlignment(VAlign align)
{
    _label->setVerticalAlignment(align);
}

VAlign Text::textVerticalAlignment() const
{
    return _label->verticalAlignment();
}

void Text::setTextColor(const Rgba& color)
{
    _label->setTextColor(color);
}

Rgba Text::textColor() const
{
    return _label->textColor();
}

void Text::enableShadow(const Rgba& color, Vec2 offset, float blurRadius)
{
    _label->enableShadow(color, offset, blurRadius);
}

void Text::enableOutline(const Rgba& color, float size)
{
    _label->enableOutline(color, size);
    refreshContentSize();
}

void Text::enableGlow(const Rgba& color)
{
    if (_type == TRUETYPE_FONT)
        _label->enableGlow(color);
}

void Text::disableEffect()
{
    _label->disableEffect();
    refreshContentSize();
}

void Text::disableEffect(TextEffect effect)
{
    _label->disableEffect(effect);
    refreshContentSize();
}

void Text::setPressZoomEnabled(bool enabled)
{
    _pressZoomEnabled = enabled;
}

Node* Text::mainRenderer() const
{
    return _label;
}

Size Text::naturalSize() const
{
    // The constructor asks for the size before setUpRenderers has made the label.
    if (!_label)
        return {};
    if (_label->dimensions() == _textAreaSize)
        return _label->contentSize();
    // Fitted to a custom size: measure the text in its own area instead.
    const Size fitted = _label->dimensions();
    // The label's size follows its dimensions, so they are switched for the measurement and put
    // back; otherwise asking for the size would change what is shown.
    _label->setDimensions(_textAreaSize);
    const Size natural = _label->contentSize();
    _label->setDimensions(fitted);
    return natural;
}

void Text::fitRenderers()
{
    const Size box = contentSize();
    _restScaleX = 1.0f;
    _restScaleY = 1.0f;
    if (isIgnoringContentSize())
    {
        _label->setDimensions(_textAreaSize);
    }
    else
    {
        _label->setDimensions(box);
        const Size shown = _label->contentSize();
        // A 200 x 60 box around a label that measures 100 x 30 gives 2 and 2. A label with no
        // width or height keeps 1, which avoids dividing by zero.
        if (shown.width > 0.0f && shown.height > 0.0f)
        {
            _restScaleX = box.width / shown.width;
            _restScaleY = box.height / shown.height;
        }
    }
    _label->setPosition(box.width * 0.5f, box.height * 0.5f);
    // A fit during a press has to put the zoom back on top of the new rest scale.
    if (isPressed() && _pressZoomEnabled)
        onStatePressed();
    else
        showRestScale();
}

void Text::showRestScale()
{
    _label->setScaleX(_restScaleX);
    _label->setScaleY(_restScaleY);
}

void Text::onStateNormal()
{
    if (_pressZoomEnabled)
        showRestScale();
}

void Text::onStatePressed()
{
    if (!_pressZoomEnabled)
        return;
    // Added, not multiplied: a rest scale of 1 becomes 1.5 and one of 2 becomes 2.5.
    _label->setScaleX(_restScaleX + PRESS_ZOOM_OFFSET);
    _label->setScaleY(_restScaleY + PRESS_ZOOM_OFFSET);
}

Widget* Text::newCloneInstance() const
{
    return Text::create();
}

void Text::copyOwnProperties(const Widget* source)
{
    const auto* text = dynamic_cast<const Text*>(source);
    if (!text)
        return;
    // Set directly first, so that setFontName already builds the font at this size instead of the
    // default 20.
    _fontSize = text->_fontSize;
    setFontName(text->_fontName);
    setFontSize(text->_fontSize);
    setTextColor(text->textColor());
    setString(text->string());
    _pressZoomEnabled = text->_pressZoomEnabled;
    setTextHorizontalAlignment(text->textHorizontalAlignment());
    setTextVerticalAlignment(text->textVerticalAlignment());
    setTextAreaSize(text->_textAreaSize);
    // Needs the font to be set, because enableGlow does nothing unless _type is TRUETYPE_FONT.
    copyEffects(*text->_label);
    // Comes last because setTextAreaSize in custom-size mode overwrites the size that
    // copyBaseProperties copied: an area of 100 x 0 would replace a custom 200 x 50.
    setContentSize(text->customSize());
}

void Text::copyEffects(const Label& source)
{
    // Outline and glow are both read from effectColor, so at most one of them is copied, the
    // outline first; the shadow is independent.
    if (source.outlineSize() > 0.0f)
        enableOutline(source.effectColor(), source.outlineSize());
    else if (source.effectType() == TextEffect::GLOW)
        enableGlow(source.effectColor());
    if (source.isShadowEnabled())
        enableShadow(source.shadowColor(), source.shadowOffset(), source.shadowBlurRadius());
}
} // namespace engine::ui
