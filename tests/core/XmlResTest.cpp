#include "core/XmlRes.h"
#include "core/SampleRes.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace
{
// Writes XML fixtures into a folder of its own; absolute paths pass the asset
// lookup unchanged.
class XmlFixture
{
public:
    XmlFixture()
        : _folder(std::filesystem::temp_directory_path() / ("xmlres-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(_folder);
    }
    ~XmlFixture()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

    std::string write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path path = _folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }

private:
    std::filesystem::path _folder;
};

// A table reader that keeps what the sample reader reads, so the helpers can
// be checked through the same calls a subclass makes.
class RecordingRes final : public XmlRes
{
public:
    void readData(const tinyxml2::XMLElement* element) override
    {
        ++_calls;
        _hadElement = element != nullptr;
        getXMLintArray(element ? element->FirstChildElement("IntArray") : nullptr, _ints, 5);
        getXMLfloatArray(element ? element->FirstChildElement("FloatArray") : nullptr, _floats, 5);
        getXMLlonglongArray(element ? element->FirstChildElement("LongLongArray") : nullptr,
                            _longLongs, 5);
        _longLongValue = getXMLLongLongValue(element, "LongLongValue");
        _floatValue = getXMLfloatValue(element, "FloatValue");
        const tinyxml2::XMLElement* items =
            element ? element->FirstChildElement("ItemArray") : nullptr;
        for (const tinyxml2::XMLElement* item = items ? items->FirstChildElement() : nullptr;
             item != nullptr; item = item->NextSiblingElement())
            _ids.push_back(getXMLLongLongValue(item, "Id"));
    }

    int _calls = 0;
    bool _hadElement = false;
    int _ints[5] = {-1, -1, -1, -1, -1};
    float _floats[5] = {-1, -1, -1, -1, -1};
    long long _longLongs[5] = {-1, -1, -1, -1, -1};
    long long _longLongValue = -1;
    float _floatValue = -1;
    std::vector<long long> _ids;
};

constexpr const char* SAMPLE_TABLE = R"(<?xml version="1.0" encoding="UTF-8"?>
<data>
  <IntArray>10, 20,30</IntArray>
  <FloatArray>1.5,,x2,-0.25</FloatArray>
  <LongLongArray>9000000000,1,2,3,4,5,6</LongLongArray>
  <LongLongValue> 123456789012</LongLongValue>
  <FloatValue>2.75kg</FloatValue>
  <ItemArray>
    <Item><Id>7</Id></Item>
    <Other><Id>&#51;</Id></Other>
    <Item><Name>no id</Name></Item>
  </ItemArray>
</data>
)";
} // namespace

TEST(XmlRes, readsNumbersListsAndRecordsOfTheDataRoot)
{
    XmlFixture fixture;
    RecordingRes table;
    table.init(fixture.write("sample.xml", SAMPLE_TABLE));

    ASSERT_EQ(table._calls, 1);
    ASSERT_TRUE(table._hadElement);
    EXPECT_EQ(std::vector<int>(table._ints, table._ints + 5),
              (std::vector<int>{10, 20, 30, -1, -1}));
    // An empty piece and one that starts with no number both read 0.
    EXPECT_EQ(std::vector<float>(table._floats, table._floats + 5),
              (std::vector<float>{1.5f, 0.0f, 0.0f, -0.25f, -1.0f}));
    EXPECT_EQ(std::vector<long long>(table._longLongs, table._longLongs + 5),
              (std::vector<long long>{9000000000LL, 1, 2, 3, 4}));
    EXPECT_EQ(table._longLongValue, 123456789012LL);
    EXPECT_FLOAT_EQ(table._floatValue, 2.75f);
    EXPECT_EQ(table._ids, (std::vector<long long>{7, 3, 0}));
}

TEST(XmlRes, missingElementsReadZeroAndLeaveValuesAlone)
{
    XmlFixture fixture;
    RecordingRes table;
    table.loadXML(fixture.write("sparse.xml", "<data><IntArray/><Other>5</Other></data>"));

    ASSERT_EQ(table._calls, 1);
    EXPECT_EQ(table._ints[0], -1);
    EXPECT_EQ(table._floats[0], -1.0f);
    EXPECT_EQ(table._longLongValue, 0);
    EXPECT_EQ(table._floatValue, 0.0f);
    EXPECT_TRUE(table._ids.empty());
}

TEST(XmlRes, unreadableFilesNeverReachOrReachWithoutARoot)
{
    XmlFixture fixture;
    const std::pair<std::string, int> cases[] = {
        {"/no/such/table.xml", 0},
        {fixture.write("broken.xml", "<data><IntArray>1</data>"), 1},
        {fixture.write("other-root.xml", "<table><IntArray>1</IntArray></table>"), 1},
    };
    for (const auto& [path, calls] : cases)
    {
        SCOPED_TRACE(path);
        RecordingRes table;
        table.loadXML(path);
        EXPECT_EQ(table._calls, calls);
        EXPECT_FALSE(table._hadElement);
        EXPECT_EQ(table._ints[0], -1);
    }
}

TEST(XmlRes, sampleReaderWalksItsTableAndToleratesNone)
{
    XmlFixture fixture;
    SampleRes sample;
    sample.init(fixture.write("sample.xml", SAMPLE_TABLE));
    sample.readData(nullptr);
    sample.init(fixture.write("empty.xml", "<data/>"));
}

TEST(XmlRes, splitCutsAtEveryDelimiterButTheLast)
{
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a,b", {"a", "b"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b"}},
        {",a", {"", "a"}},
        {",", {""}},
        {" 1, 2", {" 1", " 2"}},
    };
    for (const auto& [text, pieces] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(split(text, ','), pieces);
    }
}

TEST(XmlRes, splitAppendsToTheGivenList)
{
    std::vector<std::string> list{"kept"};
    split("x;y", ';', list);
    EXPECT_EQ(list, (std::vector<std::string>{"kept", "x", "y"}));
}
