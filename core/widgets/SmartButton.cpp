#include "core/widgets/SmartButton.h"

#include "engine/base/Create.h"
#include "engine/base/RefVector.h"

SmartButton* SmartButton::create(const std::string& normalImage, const std::string& pressedImage,
                                 const std::string& disabledImage, engine::TextureKind kind)
{
    auto* button = new SmartButton();
    return engine::autoreleasedOrNull(
        button, button->initWithPictures(normalImage, pressedImage, disabledImage, kind));
}

SmartButton* SmartButton::create()
{
    return create("", "", "", engine::TextureKind::LOCAL);
}

void SmartButton::onStateNormal()
{
    Button::onStateNormal();
    _selected = false;
    scaleChildren(1.0f);
}

void SmartButton::onStatePressed()
{
    Button::onStatePressed();
    _selected = true;
    scaleChildren(1.0f + pressZoom());
}

void SmartButton::onStateDisabled()
{
    Button::onStateDisabled();
    scaleChildren(1.0f);
}

void SmartButton::scaleChildren(float scale)
{
    // A child's running scale animation would undo the press zoom on its next
    // step, so it is stopped; the copy keeps every child alive meanwhile.
    const engine::RefVector<engine::Node> children = this->children();
    for (engine::Node* child : children)
    {
        child->stopAllActions();
        child->setScale(scale);
    }
}
