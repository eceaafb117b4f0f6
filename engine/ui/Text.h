#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Types.h"
#include "engine/ui/Widget.h"

namespace engine
{
class Label;
} // namespace engine

namespace engine::ui
{
// A text widget over one label. A font name that is an existing file (found
// through the search paths) selects that TrueType font, type 1; any other name
// is a system family, type 0. While the size is ignored (the default) the
// content size is the label's; otherwise the label is fitted into the content
// size. With press zoom on, the label draws at rest scale + 0.5 while pressed.
class Text : public Widget
{
public:
    static constexpr float DEFAULT_FONT_SIZE = 20.0f;
    static constexpr float PRESS_ZOOM_OFFSET = 0.5f;
    static constexpr int SYSTEM_FONT = 0;
    static constexpr int TRUETYPE_FONT = 1;

    static Text* create();
    static Text* create(const std::string& text, const std::string& fontName, float fontSize);
    // "Label".
    [[nodiscard]] std::string description() const override;

    void setString(const std::string& text);
    [[nodiscard]] const std::string& string() const;
    [[nodiscard]] int stringLength() const;

    void setFontName(const std::string& name);
    [[nodiscard]] const std::string& fontName() const
    {
        return _fontName;
    }
    void setFontSize(float size);
    [[nodiscard]] float fontSize() const
    {
        return _fontSize;
    }
    [[nodiscard]] int type() const
    {
        return _type;
    }

    // The label's dimensions: wrapping width and, above 0, a fixed height.
    void setTextAreaSize(const Size& size);
    [[nodiscard]] Size textAreaSize() const
    {
        return _textAreaSize;
    }
    void setTextHorizontalAlignment(HAlign align);
    [[nodiscard]] HAlign textHorizontalAlignment() const;
    void setTextVerticalAlignment(VAlign align);
    [[nodiscard]] VAlign textVerticalAlignment() const;

    void setTextColor(const Rgba& color);
    [[nodiscard]] Rgba textColor() const;
    void enableShadow(const Rgba& color, Vec2 offset, float blurRadius);
    void enableOutline(const Rgba& color, float size);
    // TrueType fonts only.
    void enableGlow(const Rgba& color);
    void disableEffect();
    void disableEffect(TextEffect effect);

    void setPressZoomEnabled(bool enabled);
    [[nodiscard]] bool isPressZoomEnabled() const
    {
        return _pressZoomEnabled;
    }

    // For line spacing, overflow, effect queries and letters. Owned by the widget.
    [[nodiscard]] Label* label() const
    {
        return _label;
    }
    [[nodiscard]] Node* mainRenderer() const override;
    [[nodiscard]] Size naturalSize() const override;

protected:
    Text();
    bool init() override;
    bool initWithText(const std::string& text, const std::string& fontName, float fontSize);

    void setUpRenderers() override;
    void fitRenderers() override;
    void onStateNormal() override;
    void onStatePressed() override;
    [[nodiscard]] Widget* newCloneInstance() const override;
    void copyOwnProperties(const Widget* source) override;

private:
    void showRestScale();
    void copyEffects(const Label& source);

    Label* _label = nullptr;
    std::string _fontName;
    float _fontSize = DEFAULT_FONT_SIZE;
    int _type = SYSTEM_FONT;
    Size _textAreaSize;
    bool _pressZoomEnabled = false;
    float _restScaleX = 1.0f;
    float _restScaleY = 1.0f;
};
} // namespace engine::ui
