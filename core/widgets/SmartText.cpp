/*
 * Turns tagged text into plain text plus a list of letter ranges. setString decodes to 32-bit
 * characters, has parseTags cut the tags out and record the ranges, then shows the result in the
 * text colour. Colouring by tag is a separate, later step that looks the ranges up by name, so it
 * has to be repeated after each new text.
 */
#include "core/widgets/SmartText.h"

#include <string_view>

#include "engine/base/Create.h"
#include "engine/base/ObjectFactory.h"
#include "engine/base/Utf.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace engine::ui
{
namespace
{
constexpr std::u32string_view OPENING_MARKER = U"{tag=\"";
constexpr std::u32string_view NAME_END = U"\"}";
constexpr std::u32string_view CLOSING_MARKER = U"{/tag}";

const ObjectFactory::Registration registration("SmartText", &SmartText::createInstance);
} // namespace

SmartText* SmartText::create()
{
    auto* widget = new SmartText();
    return autoreleasedOrNull(widget,
                              widget->initWithTaggedText("", DEFAULT_FONT, DEFAULT_TEXT_SIZE));
}

SmartText* SmartText::create(const std::string& text, const std::string& fontName, float fontSize)
{
    auto* widget = new SmartText();
    return autoreleasedOrNull(widget, widget->initWithTaggedText(text, fontName, fontSize));
}

RefCounted* SmartText::createInstance()
{
    return SmartText::create();
}

bool SmartText::initWithTaggedText(const std::string& text, const std::string& fontName,
                                   float fontSize)
{
    // The label must exist, because letter() calls through it unchecked.
    if (!Widget::init() || !label())
        return false;
    setFontName(fontName);
    setFontSize(fontSize);
    setString(text);
    return true;
}

void SmartText::setString(const std::string& text)
{
    if (text == string())
        return;
    resetTextColor();
    std::u32string characters;
    // Leaves before the ranges are cleared, so the old text keeps the ranges that belong to it.
    if (!utf8ToUtf32(text, characters))
        return;
    _tagRanges.clear();
    std::string shown = ERROR_TEXT;
    // A failed parse skips the conversion and leaves the error text in place; a failed conversion
    // may have written to shown, so it is set again.
    if (parseTags(characters) && !utf32ToUtf8(characters, shown))
        shown = ERROR_TEXT;
    Text::setString(shown);
    resetTextColor();
    setRenderersDirty();
}

// Erasing in place makes the indexes those of the shown text: A{tag="x"}BC{/tag}D becomes ABCD
// with x covering 1 to 3, end exclusive. Tags are taken front to back, so with tags one after
// another later erasures lie behind the recorded ranges and do not move them.
bool SmartText::parseTags(std::u32string& characters)
{
    // The name end and the closing marker are looked for from the opening
    // marker on, so a stray marker in front of the tag cannot cut its name.
    for (std::size_t first = characters.find(OPENING_MARKER); first != std::u32string::npos;
         first = characters.find(OPENING_MARKER))
    {
        characters.erase(first, OPENING_MARKER.size());
        const std::size_t nameEnd = characters.find(NAME_END, first);
        if (nameEnd == std::u32string::npos)
            return false;
        const std::u32string name = characters.substr(first, nameEnd - first);
        characters.erase(first, nameEnd - first + NAME_END.size());
        const std::size_t end = characters.find(CLOSING_MARKER, first);
        if (end == std::u32string::npos)
            return false;
        characters.erase(end, CLOSING_MARKER.size());
        std::string utf8Name;
        if (!utf32ToUtf8(name, utf8Name))
            return false;
        _tagRanges.push_back({utf8Name, {static_cast<int>(first), static_cast<int>(end)}});
    }
    return true;
}

void SmartText::setTextColor(const std::string& tag, const Rgb& color)
{
    for (const TagRange& range : _tagRanges)
    {
        if (range.first != tag)
            continue;
        for (int index = range.second.first; index < range.second.second; ++index)
            if (Sprite* found = letter(index))
                found->setColor(color);
    }
}

void SmartText::resetTextColor()
{
    const Rgb color = textColor().rgb();
    // The first index without a letter ends the walk, so no text length is needed.
    for (int index = 0; Sprite* found = letter(index); ++index)
        found->setColor(color);
}

Sprite* SmartText::letter(int index) const
{
    return label()->letter(index);
}

Widget* SmartText::newCloneInstance() const
{
    return SmartText::create();
}

void SmartText::copyOwnProperties(const Widget* source)
{
    if (!dynamic_cast<const SmartText*>(source))
        return;
    Text::copyOwnProperties(source);
}
} // namespace engine::ui
