#pragma once

#include <string>

#include "engine/base/Types.h"
#include "engine/ui/Button.h"

// The UI button for lists that repeat an action while it is held: it reports
// whether it shows its pressed state now, and the nodes placed on it (texts,
// icons) take its press zoom with it, at once and without animation.
class SmartButton final : public engine::ui::Button
{
public:
    // Autoreleased, or null. An empty name leaves that picture out.
    static SmartButton* create(const std::string& normalImage, const std::string& pressedImage,
                               const std::string& disabledImage, engine::TextureKind kind);
    static SmartButton* create();

    // True from entering the pressed state until entering the normal state;
    // disabling a held button does not clear it.
    [[nodiscard]] bool isSelected() const
    {
        return _selected;
    }

protected:
    void onStateNormal() override;
    void onStatePressed() override;
    void onStateDisabled() override;

private:
    SmartButton() = default;

    void scaleChildren(float scale);

    bool _selected = false;
};
