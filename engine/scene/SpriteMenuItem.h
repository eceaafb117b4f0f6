#pragma once

#include "engine/scene/MenuItem.h"
#include "engine/scene/Sprite.h"

namespace engine
{
// A menu item showing a sprite per state: normal, selected and disabled, the
// last two falling back to the normal one. Null means no picture. The content
// size is the normal picture's (0 × 0, never hit, without one). The pictures
// draw before the item's children and are not among them.
class SpriteMenuItem : public MenuItem
{
public:
    static SpriteMenuItem* create(Sprite* normal, Sprite* selected, Sprite* disabled,
                                  Callback callback);

    void setNormalImage(Sprite* image);
    void setSelectedImage(Sprite* image);
    void setDisabledImage(Sprite* image);
    [[nodiscard]] Sprite* normalImage() const
    {
        return _normal;
    }
    [[nodiscard]] Sprite* selectedImage() const
    {
        return _selected;
    }
    [[nodiscard]] Sprite* disabledImage() const
    {
        return _disabled;
    }
    // The picture the current state shows, or null.
    [[nodiscard]] Sprite* shownImage() const;

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    SpriteMenuItem() = default;
    bool initWithImages(Sprite* normal, Sprite* selected, Sprite* disabled, Callback callback);

private:
    void replace(Sprite*& slot, Sprite* image);
    void updateShown();

    Sprite* _normal = nullptr;
    Sprite* _selected = nullptr;
    Sprite* _disabled = nullptr;
};
} // namespace engine
