/*
 * Parses property-list XML into plain frame records. A dictionary there is a flat row of key
 * elements, each followed by its value, so lookups walk siblings instead of nested nodes. The
 * reader finds the frames dictionary, turns each usable entry into a record and then takes the
 * texture name from the metadata. Names are copied into the result, so nothing in it points into
 * the XML document, which is destroyed on return.
 */
#include "engine/assets/SheetReader.h"

#include <charconv>
#include <cstring>

#include <tinyxml2.h>

namespace engine
{
namespace
{
using tinyxml2::XMLElement;

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" string, in order.
std::vector<float> numbersIn(const char* text)
{
    std::vector<float> numbers;
    if (text == nullptr)
        return numbers;
    const char* end = text + std::strlen(text);
    // Characters that cannot start a number are skipped, so "{{2,4},{30,16}}" gives 2, 4, 30, 16.
    // from_chars refuses a leading plus; the sign is then stepped over and "+5" still gives 5.
    // Each branch moves forward, so the loop ends.
    for (const char* at = text; at < end;)
    {
        if (std::strchr("0123456789-+.", *at) == nullptr)
        {
            ++at;
            continue;
        }
        float value = 0.0f;
        const auto [next, error] = std::from_chars(at, end, value);
        if (error != std::errc())
        {
            ++at;
            continue;
        }
        numbers.push_back(value);
        at = next;
    }
    return numbers;
}

// The value element following `<key>name</key>` in a dict, or null.
XMLElement* valueFor(XMLElement* dict, const char* name)
{
    for (XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key"))
    {
        const char* text = key->GetText();
        // An empty key element has no text, and strcmp must not get null.
        if (text != nullptr && std::strcmp(text, name) == 0)
            return key->NextSiblingElement();
    }
    return nullptr;
}

// The alternative is tried only when the first key has no value element; a malformed value under
// the first key is not replaced.
XMLElement* firstValue(XMLElement* dict, const char* name, const char* alternative)
{
    XMLElement* value = valueFor(dict, name);
    return value != nullptr ? value : valueFor(dict, alternative);
}

const char* textOf(XMLElement* element)
{
    return element != nullptr ? element->GetText() : nullptr;
}

std::optional<SheetReader::FrameEntry> readFrame(const char* name, XMLElement* dict)
{
    // A missing value passes through textOf and numbersIn as an empty list, so the count check
    // covers absent and malformed rectangles alike.
    const std::vector<float> rect = numbersIn(textOf(firstValue(dict, "frame", "textureRect")));
    if (rect.size() != 4 || rect[2] < 0.0f || rect[3] < 0.0f)
        return std::nullopt;
    SheetReader::FrameEntry entry;
    entry._name = name;
    entry._rect = Rect(rect[0], rect[1], rect[2], rect[3]);
    XMLElement* rotated = firstValue(dict, "rotated", "textureRotated");
    // A property-list boolean is carried by the element's name, not by its text.
    entry._rotated = rotated != nullptr && std::strcmp(rotated->Name(), "true") == 0;
    const std::vector<float> offset = numbersIn(textOf(firstValue(dict, "offset", "spriteOffset")));
    if (offset.size() == 2)
        entry._offset = Vec2(offset[0], offset[1]);
    const std::vector<float> source =
        numbersIn(textOf(firstValue(dict, "sourceSize", "spriteSourceSize")));
    entry._originalSize = source.size() == 2 ? Size(source[0], source[1]) : entry._rect.size;
    return entry;
}
} // namespace

std::optional<SheetReader::Sheet> SheetReader::read(std::string_view xml)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS)
        return std::nullopt;
    XMLElement* plist = document.FirstChildElement("plist");
    XMLElement* root = plist != nullptr ? plist->FirstChildElement("dict") : nullptr;
    XMLElement* frames = root != nullptr ? valueFor(root, "frames") : nullptr;
    // Only this check fails the whole sheet after a successful parse; a bad entry further down is
    // skipped alone.
    if (frames == nullptr || std::strcmp(frames->Name(), "dict") != 0)
        return std::nullopt;
    Sheet sheet;
    for (XMLElement* key = frames->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key"))
    {
        XMLElement* dict = key->NextSiblingElement();
        if (key->GetText() == nullptr || dict == nullptr || std::strcmp(dict->Name(), "dict") != 0)
            continue;
        if (auto frame = readFrame(key->GetText(), dict))
            sheet._frames.push_back(std::move(*frame));
    }
    // Metadata is optional. Without a texture name the field stays empty, and sheetTexturePath
    // then uses the plist's own name with ".png".
    XMLElement* metadata = valueFor(root, "metadata");
    if (metadata != nullptr && std::strcmp(metadata->Name(), "dict") == 0)
        if (const char* file = textOf(valueFor(metadata, "textureFileName")))
            sheet._textureFileName = file;
    return sheet;
}
} // namespace engine
