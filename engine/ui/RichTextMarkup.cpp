/*
 * Turns a markup string into a flat list of styled text runs and line breaks. parse wraps the
 * string in a root element, lets tinyxml2 build the tree and hands that to a RunCollector, which
 * walks it depth first and appends to the vector parse returns. The style travels down the
 * recursion by value, so an element restyles its own contents and its later siblings see the old
 * style.
 */
#include "engine/ui/RichTextMarkup.h"

#include <charconv>
#include <cstring>

#include <tinyxml2.h>

#include "engine/assets/Files.h"
#include "engine/base/Log.h"
#include "engine/render/TextEngine.h"

namespace engine::ui
{
namespace
{
constexpr const char* WRAPPER = "richtext";

struct Style
{
    TextStyle _text;
    Rgb _color = WHITE;
};

// Takes exactly "#" and six hex digits: "#FF8000" is read as one number and split into 255, 128
// and 0.
std::optional<Rgb> parseColor(const char* value)
{
    if (!value || std::strlen(value) != 7 || value[0] != '#')
        return std::nullopt;
    unsigned int rgb = 0;
    const auto [end, error] = std::from_chars(value + 1, value + 7, rgb, 16);
    // from_chars stops at the first character that is no hex digit and reports no error, so
    // without the end check "#12345G" would pass.
    if (error != std::errc() || end != value + 7)
        return std::nullopt;
    return Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
               static_cast<std::uint8_t>(rgb)};
}

// Whole numbers above zero only; "12.5" and "20px" stop before the end of the string and are
// refused.
std::optional<float> parseSize(const char* value)
{
    if (!value)
        return std::nullopt;
    int size = 0;
    const char* last = value + std::strlen(value);
    const auto [end, error] = std::from_chars(value, last, size);
    if (error != std::errc() || end != last || size <= 0)
        return std::nullopt;
    return static_cast<float>(size);
}

// A face that exists as a file is looked up as a font file, anything else as a family name.
std::string familyFor(const std::string& face)
{
    TextEngine& engine = TextEngine::instance();
    if (Files::instance().exists(face))
        return engine.familyForFontName(face);
    return engine.matchFamily(face);
}

// Values that do not parse leave the inherited style as it is.
Style fontStyle(const tinyxml2::XMLElement& font, Style style)
{
    // An empty face counts as absent, so the inherited family stays.
    if (const char* face = font.Attribute("face"); face && *face)
        style._text._family = familyFor(face);
    if (const std::optional<float> size = parseSize(font.Attribute("size")))
        style._text._size = *size;
    if (const std::optional<Rgb> color = parseColor(font.Attribute("color")))
        style._color = *color;
    return style;
}

class RunCollector
{
public:
    explicit RunCollector(std::vector<RichTextRun>& runs) : _runs(runs) {}

    void collectChildren(const tinyxml2::XMLNode& parent, const Style& style)
    {
        for (const tinyxml2::XMLNode* node = parent.FirstChild(); node; node = node->NextSibling())
            collect(*node, style);
    }

private:
    // Recurses through collectChildren. Nodes that are neither text nor element, such as XML
    // comments, add nothing.
    void collect(const tinyxml2::XMLNode& node, const Style& style)
    {
        if (const tinyxml2::XMLText* text = node.ToText())
        {
            addText(text->Value(), style);
            return;
        }
        const tinyxml2::XMLElement* element = node.ToElement();
        if (!element)
            return;
        // The contents come before the break, so text put inside a <br> still shows, ahead of it.
        collectChildren(*element, styled(*element, style));
        if (std::strcmp(element->Name(), "br") == 0)
            addBreak(style);
    }

    // Works on its own copy of the style. An unknown element is logged once per collector, however
    // many follow.
    Style styled(const tinyxml2::XMLElement& element, Style style)
    {
        const char* name = element.Name();
        if (std::strcmp(name, "font") == 0)
            return fontStyle(element, style);
        if (std::strcmp(name, "b") == 0)
            style._text._bold = true;
        else if (std::strcmp(name, "i") == 0)
            style._text._italic = true;
        else if (std::strcmp(name, "u") == 0)
            style._text._underline = true;
        else if (std::strcmp(name, "br") != 0 && std::strcmp(name, WRAPPER) != 0 && !_warnedUnknown)
        {
            // Its text still shows, in the surrounding style.
            logTag("ui", "rich text: unknown element <%s>", name);
            _warnedUnknown = true;
        }
        return style;
    }

    // Cuts at each newline: "a\n\nb" gives a, break, break, b.
    void addText(const std::string& text, const Style& style)
    {
        std::size_t start = 0;
        for (std::size_t end = text.find('\n'); end != std::string::npos;
             end = text.find('\n', start))
        {
            addRun(text.substr(start, end - start), style);
            addBreak(style);
            start = end + 1;
        }
        addRun(text.substr(start), style);
    }

    // Empty pieces, as before a leading newline, are dropped, so an empty text marks a break only.
    void addRun(std::string text, const Style& style)
    {
        if (!text.empty())
            _runs.push_back({std::move(text), style._text, style._color, false});
    }

    // A break keeps the style around it although it has no text.
    void addBreak(const Style& style)
    {
        _runs.push_back({"", style._text, style._color, true});
    }

    // Not owned; the vector must outlive the collector.
    std::vector<RichTextRun>& _runs;
    bool _warnedUnknown = false;
};
} // namespace

std::optional<std::vector<RichTextRun>> RichTextMarkup::parse(const std::string& xml)
{
    // The markup is a fragment: text may stand outside any element.
    const std::string document = std::string("<") + WRAPPER + ">" + xml + "</" + WRAPPER + ">";
    // Entities are decoded, and whitespace within text is not collapsed, which would lose the
    // newlines addText looks for.
    tinyxml2::XMLDocument parsed(true, tinyxml2::PRESERVE_WHITESPACE);
    if (parsed.Parse(document.c_str(), document.size()) != tinyxml2::XML_SUCCESS)
    {
        // Malformed markup gives nullopt, while an empty string parses well and gives an empty
        // list.
        logTag("ui", "rich text: markup is not well formed (%s)", parsed.ErrorStr());
        return std::nullopt;
    }
    Style style;
    style._text._family = TextEngine::DEFAULT_FAMILY;
    style._text._size = DEFAULT_FONT_SIZE;
    std::vector<RichTextRun> runs;
    RunCollector collector(runs);
    // Every top-level node counts, so closing the wrapper early hides nothing.
    collector.collectChildren(parsed, style);
    return runs;
}
} // namespace engine::ui
