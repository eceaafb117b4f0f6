#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine
{
class Sprite;
} // namespace engine

namespace engine::ui
{
// A pressable picture: normal, pressed and disabled pictures, each an image
// file or a sheet frame ("" for none). PRESSED and DISABLED fall back to the
// normal picture when theirs is missing. Its content size follows the normal
// picture unless the size is set with setIgnoreContentSize(false). While
// PRESSED the shown picture draws at 1 + press zoom; the box stays as it is.
// Children draw above the pictures.
class Button : public Widget
{
public:
    static constexpr float DEFAULT_PRESS_ZOOM = 0.1f;

    static Button* create(const std::string& normal = "", const std::string& pressed = "",
                          const std::string& disabled = "", TextureKind kind = TextureKind::LOCAL);
    [[nodiscard]] std::string description() const override;

    void setPictures(const std::string& normal, const std::string& pressed,
                     const std::string& disabled, TextureKind kind = TextureKind::LOCAL);
    void setNormalPicture(const std::string& name, TextureKind kind = TextureKind::LOCAL);
    void setPressedPicture(const std::string& name, TextureKind kind = TextureKind::LOCAL);
    void setDisabledPicture(const std::string& name, TextureKind kind = TextureKind::LOCAL);

    // A fraction of the picture's size added while pressed.
    void setPressZoom(float zoom);
    [[nodiscard]] float pressZoom() const
    {
        return _pressZoom;
    }
    void setPressZoomEnabled(bool enabled);
    [[nodiscard]] bool isPressZoomEnabled() const
    {
        return _pressZoomEnabled;
    }

    [[nodiscard]] Node* mainRenderer() const override;
    [[nodiscard]] Size naturalSize() const override;

protected:
    Button();
    bool initWithPictures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureKind kind);

    void setUpRenderers() override;
    void fitRenderers() override;
    void onStateNormal() override;
    void onStatePressed() override;
    void onStateDisabled() override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    struct Picture
    {
        Sprite* _sprite = nullptr;
        std::string _name;
        TextureKind _kind = TextureKind::LOCAL;
    };

    void setPicture(Picture& picture, const std::string& name, TextureKind kind);
    [[nodiscard]] const Picture& shownPicture() const;
    void showState();
    void fitPicture(const Picture& picture, bool shown);

    Picture _normal;
    Picture _pressed;
    Picture _disabled;
    float _pressZoom = DEFAULT_PRESS_ZOOM;
    bool _pressZoomEnabled = true;
};
} // namespace engine::ui
