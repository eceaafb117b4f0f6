#pragma once

#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

// Reads a game table from an XML file whose root element is "data" and hands
// that element to readData, which a subclass overrides to keep the values it
// wants. The reading helpers take a possibly null element: a missing element or
// text reads as 0 or leaves the given values as they were.
class XmlRes
{
public:
    virtual ~XmlRes() = default;

    void init(const std::string& path);

    // A file the asset lookup does not find is not read and readData is not
    // called; a file that does not parse, or that has no "data" root, calls
    // readData with null.
    void loadXML(const std::string& path);

    // Receives the root element "data", or null; the base reads nothing.
    virtual void readData(const tinyxml2::XMLElement* element);

    // The text of the first child element called name, as a decimal integer or
    // fraction read as far as it reads as a number; 0 when missing.
    [[nodiscard]] static long long getXMLLongLongValue(const tinyxml2::XMLElement* element,
                                                       const char* name);
    [[nodiscard]] static float getXMLfloatValue(const tinyxml2::XMLElement* element,
                                                const char* name);

    // Splits the element's own text at commas and writes the first count pieces
    // (fewer when the text has fewer) into values; later entries keep their values.
    static void getXMLintArray(const tinyxml2::XMLElement* element, int* values, int count);
    static void getXMLlonglongArray(const tinyxml2::XMLElement* element, long long* values,
                                    int count);
    static void getXMLfloatArray(const tinyxml2::XMLElement* element, float* values, int count);
};

// Appends every piece of text between delimiters to list, in order: two
// delimiters in a row give an empty piece, a delimiter at the very end gives no
// empty last piece, and an empty text gives none.
void split(const std::string& text, char delimiter, std::vector<std::string>& list);
[[nodiscard]] std::vector<std::string> split(const std::string& text, char delimiter);
