#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/ui/Text.h"

namespace engine
{
class RefCounted;
class Sprite;
} // namespace engine

namespace engine::ui
{
// The UI text widget with inline colour tags: {tag="name"}text{/tag}. It shows
// the text without the tags and remembers which letters each tag covered, so
// that the letters of every range of a name can be recoloured later. Tags go
// one after another, not inside each other; malformed markup shows "ERROR".
// Registered with the object factory as "SmartText".
class SmartText final : public Text
{
public:
    // A tag name and its letters: first index, end index (exclusive), in
    // 32-bit characters of the text shown.
    using TagRange = std::pair<std::string, std::pair<int, int>>;

    static constexpr const char* DEFAULT_FONT = "Thonburi";
    static constexpr float DEFAULT_TEXT_SIZE = 10.0f;
    static constexpr const char* ERROR_TEXT = "ERROR";

    // Autoreleased, or null.
    static SmartText* create();
    static SmartText* create(const std::string& text, const std::string& fontName, float fontSize);
    // The object factory's entry.
    static engine::RefCounted* createInstance();

    // Text equal to the one shown does nothing (the tags stay); invalid UTF-8
    // is ignored. Every letter goes back to the text colour.
    void setString(const std::string& text);
    using Text::setTextColor;
    // Colours the letters of every range tagged with the name.
    void setTextColor(const std::string& tag, const engine::Rgb& color);
    // Gives every letter the label's text colour.
    void resetTextColor();
    // The label's letter, or null.
    [[nodiscard]] engine::Sprite* letter(int index) const;
    [[nodiscard]] const std::vector<TagRange>& tagRanges() const
    {
        return _tagRanges;
    }

protected:
    [[nodiscard]] Widget* newCloneInstance() const override;
    // Copies from another SmartText only; the copy shows the text without tags.
    void copyOwnProperties(const Widget* source) override;

private:
    SmartText() = default;

    bool initWithTaggedText(const std::string& text, const std::string& fontName, float fontSize);
    // Removes the tags from the characters and records their ranges; false
    // for malformed markup (the ranges found before it stay).
    [[nodiscard]] bool parseTags(std::u32string& characters);

    std::vector<TagRange> _tagRanges;
};
} // namespace engine::ui
