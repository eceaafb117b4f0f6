/*
 * Keeps up to three sprites as renderer children and makes at most the one matching the item's
 * state visible. The image setters go through replace(), which swaps the child. They and the state
 * overrides then end in updateShown(), so visibility follows each change.
 */
#include "engine/scene/SpriteMenuItem.h"

#include <utility>

#include "engine/base/Create.h"

namespace engine
{
SpriteMenuItem* SpriteMenuItem::create(Sprite* normal, Sprite* selected, Sprite* disabled,
                                       Callback callback)
{
    auto* item = new SpriteMenuItem();
    return autoreleasedOrNull(
        item, item->initWithImages(normal, selected, disabled, std::move(callback)));
}

bool SpriteMenuItem::initWithImages(Sprite* normal, Sprite* selected, Sprite* disabled,
                                    Callback callback)
{
    if (!initWithCallback(std::move(callback)))
        return false;
    // The base must be set up first. The normal image alone sets the content size.
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

void SpriteMenuItem::replace(Sprite*& slot, Sprite* image)
{
    // Without this check, setting the same sprite again would remove it with cleanup and then add
    // it back.
    if (slot == image)
        return;
    if (slot != nullptr)
        removeRendererChild(slot, true);
    slot = image;
    if (image == nullptr)
        return;
    // The picture fills the item's box from its lower-left corner.
    image->setAnchorPoint(Vec2());
    image->setPosition(Vec2());
    addRendererChild(image, 0, Node::NO_TAG);
}

void SpriteMenuItem::setNormalImage(Sprite* image)
{
    replace(_normal, image);
    setContentSize(image != nullptr ? image->contentSize() : Size());
    updateShown();
}

void SpriteMenuItem::setSelectedImage(Sprite* image)
{
    replace(_selected, image);
    updateShown();
}

void SpriteMenuItem::setDisabledImage(Sprite* image)
{
    replace(_disabled, image);
    updateShown();
}

Sprite* SpriteMenuItem::shownImage() const
{
    // A disabled item without a disabled picture shows the normal one, even while selected.
    if (!isEnabled() && _disabled != nullptr)
        return _disabled;
    if (isEnabled() && isSelected() && _selected != nullptr)
        return _selected;
    return _normal;
}

void SpriteMenuItem::updateShown()
{
    // With a null result every picture is hidden, as when only a selected picture exists and the
    // item is not selected.
    Sprite* shown = shownImage();
    for (Sprite* image : {_normal, _selected, _disabled})
        if (image != nullptr)
            image->setVisible(image == shown);
}

void SpriteMenuItem::selected()
{
    // The base call comes first because shownImage() reads the state it changes.
    MenuItem::selected();
    updateShown();
}

void SpriteMenuItem::unselected()
{
    MenuItem::unselected();
    updateShown();
}

void SpriteMenuItem::setEnabled(bool enabled)
{
    MenuItem::setEnabled(enabled);
    updateShown();
}
} // namespace engine
