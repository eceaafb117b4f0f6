#pragma once

#include "core/XmlRes.h"

// Shows how a table reader is written: it reads every kind of value the XML
// helpers support from a "data" element and keeps none of them.
class SampleRes final : public XmlRes
{
public:
    // Children of "data": "IntArray", "FloatArray" and "LongLongArray" (up to
    // five comma-separated numbers each), "LongLongValue", "FloatValue", and
    // "ItemArray" whose children of any name each hold an "Id".
    void readData(const tinyxml2::XMLElement* element) override;
};
