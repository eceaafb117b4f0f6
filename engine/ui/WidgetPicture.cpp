/*
 * Puts a named picture on a widget's sprite, or none, and tells by the sprite's size whether one
 * is showing.
 */
#include "engine/ui/WidgetPicture.h"

#include "engine/assets/PictureFrame.h"
#include "engine/scene/Sprite.h"

namespace engine::ui
{
void showWidgetPicture(Sprite& sprite, const std::string& name, TextureKind kind)
{
    if (name.empty())
    {
        // The cast picks the frame overload, as setFrame also takes a name.
        sprite.setFrame(static_cast<PictureFrame*>(nullptr));
        return;
    }
    if (kind == TextureKind::SHEET)
        sprite.setFrame(name);
    else
        sprite.setTexture(name);
}

bool hasWidgetPicture(const Sprite& sprite)
{
    const Size size = sprite.contentSize();
    return size.width > 0.0f && size.height > 0.0f;
}
} // namespace engine::ui
