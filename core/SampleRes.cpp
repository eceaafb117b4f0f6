/*
 * Walks one XML element through the inherited readers for number arrays, single values and nested
 * items, and lets the results go.
 */
#include "core/SampleRes.h"

#include <tinyxml2.h>

namespace
{
constexpr int SAMPLE_ARRAY_SIZE = 5;
}

void SampleRes::readData(const tinyxml2::XMLElement* element)
{
    if (element == nullptr)
        return;
    int ints[SAMPLE_ARRAY_SIZE] = {};
    float floats[SAMPLE_ARRAY_SIZE] = {};
    long long longLongs[SAMPLE_ARRAY_SIZE] = {};
    // FirstChildElement gives null for an absent child, and that null goes straight to the helper.
    getXMLintArray(element->FirstChildElement("IntArray"), ints, SAMPLE_ARRAY_SIZE);
    getXMLfloatArray(element->FirstChildElement("FloatArray"), floats, SAMPLE_ARRAY_SIZE);
    getXMLlonglongArray(element->FirstChildElement("LongLongArray"), longLongs, SAMPLE_ARRAY_SIZE);
    [[maybe_unused]] const long long longLongValue = getXMLLongLongValue(element, "LongLongValue");
    [[maybe_unused]] const float floatValue = getXMLfloatValue(element, "FloatValue");

    const tinyxml2::XMLElement* items = element->FirstChildElement("ItemArray");
    if (items == nullptr)
        return;
    // No name is asked for, so each child element is visited in document order.
    for (const tinyxml2::XMLElement* item = items->FirstChildElement(); item != nullptr;
         item = item->NextSiblingElement())
        [[maybe_unused]] const long long id = getXMLLongLongValue(item, "Id");
}
