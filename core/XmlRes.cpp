/*
 * Parses a table file in one pass and lets a subclass pick values out of the root element through
 * the static helpers. loadXML drives it: it finds the file, parses the text and calls the virtual
 * readData, inside which the helpers can turn child texts or comma-separated lists into numbers.
 * The parsed document lives only for that call, so an override has to copy out the values it
 * keeps, not element pointers.
 */
#include "core/XmlRes.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <tinyxml2.h>

#include "engine/assets/Files.h"

namespace
{
// Table numbers read like the C library's conversions: leading blanks are
// skipped (so "1, 2" reads 2), reading stops at the first character that does
// not fit, and a piece that starts with no number reads 0.
long long toLongLong(const std::string& piece)
{
    return std::strtoll(piece.c_str(), nullptr, 10);
}

int toInt(const std::string& piece)
{
    // Where long is wider than int, the clamp makes 3000000000 read as 2147483647 instead of a
    // wrapped value.
    const long value = std::strtol(piece.c_str(), nullptr, 10);
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

float toFloat(const std::string& piece)
{
    return std::strtof(piece.c_str(), nullptr);
}

const char* childText(const tinyxml2::XMLElement* element, const char* name)
{
    if (element == nullptr)
        return nullptr;
    const tinyxml2::XMLElement* child = element->FirstChildElement(name);
    return child == nullptr ? nullptr : child->GetText();
}

template <typename T, typename Convert>
void readArray(const tinyxml2::XMLElement* element, T* values, int count, Convert convert)
{
    if (element == nullptr || element->GetText() == nullptr || values == nullptr)
        return;
    const std::vector<std::string> pieces = split(element->GetText(), ',');
    // A negative count writes nothing. An empty piece still holds its place and reads 0, so "4,,6"
    // writes 4, 0, 6.
    const int written = std::min(count, static_cast<int>(pieces.size()));
    for (int i = 0; i < written; ++i)
        values[i] = convert(pieces[static_cast<std::size_t>(i)]);
}
} // namespace

void XmlRes::init(const std::string& path)
{
    loadXML(path);
}

void XmlRes::loadXML(const std::string& path)
{
    const engine::Files& files = engine::Files::instance();
    if (files.fullPath(path).empty())
        return;
    const std::string text = files.readText(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    // tinyxml2 reports an empty document as an error too, so an empty file also ends in a null
    // element.
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
    {
        readData(nullptr);
        return;
    }
    readData(document.FirstChildElement("data"));
}

void XmlRes::readData(const tinyxml2::XMLElement*) {}

// A missing child and a child holding 0 give the same answer, so a caller cannot tell them apart.
long long XmlRes::getXMLLongLongValue(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = childText(element, name);
    return text == nullptr ? 0 : toLongLong(text);
}

float XmlRes::getXMLfloatValue(const tinyxml2::XMLElement* element, const char* name)
{
    const char* text = childText(element, name);
    return text == nullptr ? 0.0f : toFloat(text);
}

void XmlRes::getXMLintArray(const tinyxml2::XMLElement* element, int* values, int count)
{
    readArray(element, values, count, toInt);
}

void XmlRes::getXMLlonglongArray(const tinyxml2::XMLElement* element, long long* values, int count)
{
    readArray(element, values, count, toLongLong);
}

void XmlRes::getXMLfloatArray(const tinyxml2::XMLElement* element, float* values, int count)
{
    readArray(element, values, count, toFloat);
}

// Pieces are added after whatever list already holds. "1,,2," gives "1", "" and "2": the last
// comma moves start to 5, the text's size, which ends the loop.
void split(const std::string& text, char delimiter, std::vector<std::string>& list)
{
    std::size_t start = 0;
    while (start < text.size())
    {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos)
        {
            list.push_back(text.substr(start));
            return;
        }
        list.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string> split(const std::string& text, char delimiter)
{
    std::vector<std::string> list;
    split(text, delimiter, list);
    return list;
}
