// The four string tables ship side by side: a key, an array element or a
// printf conversion that one language lacks shows the key or crashes a format
// call only in that language, so the tables are checked against each other and
// against what the game's format calls pass.
#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <tinyxml2.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// English must stay first: tables() keeps this order, and the comparison test takes the front
// table as its reference.
constexpr const char* LANGUAGE_FILES[] = {"localized_en.json", "localized_ja.json",
                                          "localized_zh.json", "localized_sh.json"};

// Without GAME_SOURCE_DIR the path is relative, so the tests then have to run from the directory
// that holds assets.
std::string assetPath(const std::string& name)
{
    const char* root = std::getenv("GAME_SOURCE_DIR");
    return std::string(root ? root : ".") + "/assets/" + name;
}

// A file that cannot be opened yields an empty text instead of an error. The JSON parser rejects
// that, so a missing table shows up in loadTable() as not parsed.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The printf conversions of a text in order, each written out whole ("%02d"),
// with "%%" left out; a "%" that starts no valid conversion counts as "%?".
std::vector<std::string> conversionsOf(std::string_view text)
{
    constexpr std::string_view FLAGS = "-+ #0";
    constexpr std::string_view CONVERSIONS = "diouxXeEfFgGaAcsp";
    std::vector<std::string> found;
    // At each "%", end runs ahead over the parts printf allows, in their fixed order: flags,
    // width, precision, length, conversion letter. For "%02d" it passes the flag 0 and the width
    // 2, stops on d, and the four characters from i to end are stored.
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
            continue;
        std::size_t end = i + 1;
        // Stepping i onto the second "%" keeps it from being read as the start of another
        // conversion, so "%d%%" yields only "%d".
        if (end < text.size() && text[end] == '%')
        {
            i = end;
            continue;
        }
        while (end < text.size() && FLAGS.find(text[end]) != std::string_view::npos)
            ++end;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end])))
            ++end;
        // The digits after the dot are optional. The outer step passes the dot itself, and the
        // loop then passes the digits, as in "%.2f".
        if (end < text.size() && text[end] == '.')
            for (++end; end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]));)
                ++end;
        // Takes a run of length letters, so "%ld" and "%lld" both pass and are kept as written;
        // the two therefore compare as different.
        while (end < text.size() &&
               std::string_view("hlLzjt").find(text[end]) != std::string_view::npos)
            ++end;
        // A space is a valid flag, so ordinary prose can match: "100% sure" reads as "% s".
        if (end < text.size() && CONVERSIONS.find(text[end]) != std::string_view::npos)
        {
            found.emplace_back(text.substr(i, end - i + 1));
            i = end;
            continue;
        }
        // Here i stays on the "%", so the scan resumes with the very next character and a
        // conversion further on is still found: "%5%d" gives "%?" and then "%d".
        found.emplace_back("%?");
    }
    return found;
}

// The names of the widget tags ({tag="name"}) in order, and the count of
// closing markers, which must match them.
std::vector<std::string> tagsOf(std::string_view text)
{
    constexpr std::string_view OPEN = "{tag=\"";
    std::vector<std::string> tags;
    // The step searches from at, which the body has already moved past the opening, so the same
    // tag is not found twice.
    for (std::size_t at = text.find(OPEN); at != std::string_view::npos; at = text.find(OPEN, at))
    {
        at += OPEN.size();
        // A name that is never closed is recorded as "?", so the tag still counts against the
        // closing markers.
        const std::size_t nameEnd = text.find("\"}", at);
        tags.emplace_back(nameEnd == std::string_view::npos ? "?" : text.substr(at, nameEnd - at));
    }
    std::size_t closings = 0;
    for (std::size_t at = text.find("{/tag}"); at != std::string_view::npos;
         at = text.find("{/tag}", at + 1))
        ++closings;
    // The mismatch is stored as one more tag name, which makes it visible to every comparison of
    // tag lists: {tag="name"} without its closing marker gives "name", "unbalanced".
    if (closings != tags.size())
        tags.emplace_back("unbalanced");
    return tags;
}

// One text of a table: where it sits (key and indices) and what it carries.
struct TextFacts
{
    bool _isString = false;
    std::string _text;
    // Stays 0 for a text, and also for a value that is neither text nor array.
    std::size_t _arraySize = 0;
    std::vector<std::string> _conversions;
    std::vector<std::string> _tags;
};

// Flattens a value into entries addressed by path, calling itself for each element. An array gets
// an entry of its own for its size, and element 7 of TEXT_TRADE_DESC is filed as
// "TEXT_TRADE_DESC[7]", the form in which the tests below look texts up.
void collect(const rapidjson::Value& value, const std::string& path,
             std::map<std::string, TextFacts>& facts)
{
    // Creates the entry before the type is known, so a value of another type still has its key on
    // record and is not reported as missing.
    TextFacts& here = facts[path];
    if (value.IsString())
    {
        // The length is passed explicitly so that a zero character inside the text does not cut it
        // short.
        here._text.assign(value.GetString(), value.GetStringLength());
        // Points into the document's memory. That is enough here, since both scanners copy what
        // they find and the facts must outlive the document.
        const std::string_view text(value.GetString(), value.GetStringLength());
        here._isString = true;
        here._conversions = conversionsOf(text);
        here._tags = tagsOf(text);
        return;
    }
    if (!value.IsArray())
        return;
    here._arraySize = value.Size();
    for (rapidjson::SizeType i = 0; i < value.Size(); ++i)
        collect(value[i], path + "[" + std::to_string(i) + "]", facts);
}

// What loadTable() learned about one file. When _parsed is false the lists and facts are empty, so
// a test that reads them directly would only report missing entries.
struct LanguageTable
{
    std::string _file;
    bool _parsed = false;
    std::vector<std::string> _duplicateKeys;
    std::vector<std::string> _badValues;
    std::map<std::string, TextFacts> _facts;
};

// Accepts a text or a non-empty array whose elements pass the same check, to any depth. An empty
// array is refused, as are numbers, booleans, null and objects.
bool holdsOnlyTexts(const rapidjson::Value& value)
{
    if (value.IsString())
        return true;
    if (!value.IsArray() || value.Empty())
        return false;
    for (const rapidjson::Value& element : value.GetArray())
        if (!holdsOnlyTexts(element))
            return false;
    return true;
}

LanguageTable loadTable(const std::string& file)
{
    LanguageTable table;
    table._file = file;
    rapidjson::Document document;
    // The text read here is a temporary that ends with this statement. Parse() copies the strings
    // it keeps, so the document does not depend on it.
    document.Parse(readFile(assetPath(file)).c_str());
    // Both conditions are needed before GetObject() below, which requires an object at the root.
    table._parsed = !document.HasParseError() && document.IsObject();
    if (!table._parsed)
        return table;
    // RapidJSON keeps both members when a key repeats, so walking the members finds the duplicate:
    // the second insert of the key reports false.
    std::set<std::string> seen;
    for (const auto& member : document.GetObject())
    {
        const std::string key(member.name.GetString(), member.name.GetStringLength());
        if (!seen.insert(key).second)
            table._duplicateKeys.push_back(key);
        if (!holdsOnlyTexts(member.value))
            table._badValues.push_back(key);
        // Runs for duplicates and bad values as well. For a repeated text key the later member
        // overwrites the facts of the earlier one.
        collect(member.value, key, table._facts);
    }
    return table;
}

// Loads the four files on the first call and hands the same read-only tables to each later caller,
// so the order in which tests run makes no difference.
const std::vector<LanguageTable>& tables()
{
    static const std::vector<LanguageTable> loaded = []
    {
        std::vector<LanguageTable> all;
        for (const char* file : LANGUAGE_FILES)
            all.push_back(loadTable(file));
        return all;
    }();
    return loaded;
}

// Turns shape, conversions and tags into one line, such as "text %d tag:name tag:level" or "array
// of 25". Comparing these lines checks everything at once, and a failure prints both sides in
// full. The wording itself is left out, since it differs between languages.
std::string describe(const TextFacts& facts)
{
    std::string text = facts._isString ? "text" : "array of " + std::to_string(facts._arraySize);
    for (const std::string& conversion : facts._conversions)
        text += " " + conversion;
    for (const std::string& tag : facts._tags)
        text += " tag:" + tag;
    return text;
}
} // namespace

TEST(LanguageFiles, everyFileIsAnObjectOfTextsWithUniqueKeys)
{
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        // Fatal, because the two lists below are empty for a file that did not parse and would
        // pass without having checked anything.
        ASSERT_TRUE(table._parsed);
        EXPECT_TRUE(table._duplicateKeys.empty()) << ::testing::PrintToString(table._duplicateKeys);
        EXPECT_TRUE(table._badValues.empty()) << ::testing::PrintToString(table._badValues);
    }
}

TEST(LanguageFiles, allLanguagesHaveTheSameKeysShapesConversionsAndTags)
{
    const LanguageTable& english = tables().front();
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        // This direction finds what a language lacks or shapes differently. English is also
        // compared with itself, which passes trivially.
        for (const auto& [path, facts] : english._facts)
        {
            const auto found = table._facts.find(path);
            if (found == table._facts.end())
            {
                ADD_FAILURE() << path << " is missing";
                continue;
            }
            EXPECT_EQ(describe(found->second), describe(facts)) << path;
        }
        // The reverse direction finds keys and elements that only the other language has, such as
        // a fifth element in an array that has four in English.
        for (const auto& entry : table._facts)
            EXPECT_TRUE(english._facts.contains(entry.first))
                << entry.first << " is not in English";
    }
}

namespace
{
// What the game's callers need of a text: a plain text (size 0) or an array of
// that many elements, and the conversions of every element (or of the text).
struct Expectation
{
    const char* _key;
    std::size_t _arraySize;
    std::vector<std::string> _conversions;
};

// Conversions are compared as spelled and in order: the timer needs "%02d" twice, so "%d" would
// fail, and TEXT_STATUS_TOP_FLOOR must take its "%s" before its "%d" even where a translation
// would prefer the other order, because the arguments are passed in that order.
const std::vector<Expectation>& expectations()
{
    static const std::vector<Expectation> all = {
        {"TEXT_LANGUAGES", 4, {}},
        {"TEXT_REGIONS", 3, {}},
        {"TEXT_SOLDIER_NAME", 27, {}},
        {"TEXT_MAGIC_NAME", 14, {}},
        {"TEXT_MAGIC_DESC", 14, {}},
        {"TEXT_MAGIC_UNLOCK_REQUIREMENT", 14, {}},
        {"TEXT_SUMMON_NAME", 5, {}},
        {"TEXT_SUMMON_DESC", 5, {}},
        {"TEXT_SUMMON_UNLOCK_REQUIREMENT", 5, {}},
        {"TEXT_ITEM_NAME", 25, {}},
        {"TEXT_ITEM_NAME_LEVEL", 25, {"%d"}},
        {"TEXT_TRADE_NAME", 9, {}},
        {"TEXT_TRADE_DESC", 9, {}},
        {"TEXT_TOWER_NAME", 8, {}},
        {"TEXT_TOWER_BOSS_NAME", 8, {}},
        {"TEXT_TOWER_0_TALK", 11, {}},
        {"TEXT_TOWER_1_TALK", 18, {}},
        {"TEXT_TOWER_2_TALK", 11, {}},
        {"TEXT_TOWER_3_TALK", 12, {}},
        {"TEXT_TOWER_4_TALK", 13, {}},
        {"TEXT_TOWER_5_TALK", 5, {}},
        {"TEXT_TOWER_6_TALK", 3, {}},
        {"TEXT_TOWER_7_TALK", 3, {}},
        {"TEXT_ENDING_TALK", 8, {}},
        {"TEXT_ENDING_2_TALK", 21, {}},
        {"TEXT_ENDING_3_TALK", 26, {}},
        {"TEXT_OPENING_BG1_TALK", 5, {}},
        {"TEXT_TUTORIAL", 4, {}},
        {"TEXT_TUTORIAL_IN_GAME", 3, {}},
        {"TEXT_HEADER_DIAMOND_BOARD", 0, {"%d"}},
        {"TEXT_MAGIC_SAVE_POINT_REQ", 0, {"%d"}},
        {"TEXT_MAGIC_SAVE_POINT_CURRENT_FLOOR", 0, {"%d"}},
        {"TEXT_MAGIC_RESET_DIAMOND_CAN_GET", 0, {"%d"}},
        {"TEXT_MAGIC_RESET_REQ", 0, {"%d"}},
        {"TEXT_MAGIC_RESET_COUNT", 0, {"%d"}},
        {"TEXT_TRADE_MOVIE_PLAY_TIMER", 0, {"%02d", "%02d"}},
        {"TEXT_TRADE_BOX_GET_ITEM", 0, {"%s"}},
        {"TEXT_TRADE_BOX_GET", 0, {"%s"}},
        {"TEXT_SHOW_DIAMOND_PANEL", 0, {"%d"}},
        {"TEXT_STATUS_TOP_FLOOR", 0, {"%s", "%d"}},
        {"TEXT_CLEAR_TOP_FLOOR", 0, {"%d"}},
        {"TEXT_SELECT_RESET_DIAMOND_GET", 0, {"%d"}},
        {"TEXT_SELECT_RESET_REWARD_DESC", 0, {"%d", "%d"}},
    };
    return all;
}

// Texts that are shown, passed on or used as format arguments as they stand,
// so they must carry no conversion at all.
constexpr const char* PLAIN_TEXTS[] = {
    "TEXT_OK",
    "TEXT_CANCEL",
    "TEXT_SECOND",
    "TEXT_LANGUAGE_LETS_GO",
    "TEXT_SETTING_TITLE",
    "TEXT_RECOMMEND_APP_TITLE",
    "TEXT_SOCIAL_MEDIA_PROMOTION_MESSAGE",
    "URL_SOCIAL_MEDIA_PROMOTION_PAGE",
    "IMAGE_ADS_CROSS_PROMOTION_BG",
    "NOTIFICATION_MOVIE_PUSH",
    "NOTIFICATION_DAY_1",
    "NOTIFICATION_DAY_3",
    "NOTIFICATION_DAILY_2000",
    "SHARE_URL_AND",
    "SHARE_DESC_1",
    "SHARE_DESC_2",
    "SHARE_DESC_3",
    "SHARE_CLEAR",
    "TEXT_SHARE_HASHTAG",
    "TEXT_EMAIL_TOPIC",
    "TEXT_EMAIL_HINTS",
    "TEXT_REVIEW_TOPIC",
    "TEXT_REVIEW_YES",
    "TEXT_REVIEW_NO",
    "TEXT_RESET",
    "TEXT_RESET_CONFIRM",
    "TEXT_ESCAPE_DIALOG",
    "TEXT_DIAMOND_GET",
    "TEXT_PARTY_HP_TITLE",
    "TEXT_PARTY_ATTACK_TITLE",
    "TEXT_PARTY_MOVEMEMT_SPEED_TITLE",
    "TEXT_PARTY_HERO_NAME",
    "TEXT_PARTY_HINTS",
    "TEXT_MAGIC_HINTS",
    "TEXT_ITEM_HINTS",
    "TEXT_MAGIC_RESET_HINTS",
    "TEXT_MOVIE_DIALOG_TOPIC",
    "TEXT_INVENTORY_ADD_COIN",
    "TEXT_ITEM_NAME_LEVEL_UNKNOWN",
    "TEXT_TRADE_TITLE",
    "TEXT_DIAMOND_REWARD_DESC",
    "TEXT_DIAMOND_REWARD_REMARK",
    "TEXT_STATUS_RECORD",
    "TEXT_STATUS_TOTAL_GET_COIN",
    "TEXT_STATUS_GET_COIN",
    "TEXT_STATUS_RANK",
    "TEXT_STATUS_TOTAL_TIME",
    "TEXT_STATUS_HERO_SUMMONED",
    "TEXT_STATUS_TOP_FLOOR_TITLE",
    "TEXT_STATIUS_TOWER_TOPIC",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_2",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_3",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_4",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_5",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_6",
    "TEXT_CAMPAIGN_TOVRIN_REWARD_GET",
    "TEXT_CLEAR_TOTAL_GET_COIN_TITLE",
    "TEXT_CLEAR_TIME_TITLE",
    "TEXT_CLEAR_TOP_FLOOR_TITLE",
    "TEXT_CLEAR_BOSS_TITLE",
    "TEXT_CLEAR_CONTINUE",
    "TEXT_SELECT_RESET_COMPLETE_DESC",
    "TEXT_GO_HOME",
    "TEXT_GO_TOWER",
};

// Looks up a full path, index included. Both kinds of failure are non-fatal, so one run lists each
// wrong text instead of stopping at the first.
void expectText(const LanguageTable& table, const std::string& path,
                const std::vector<std::string>& conversions)
{
    const auto found = table._facts.find(path);
    if (found == table._facts.end() || !found->second._isString)
    {
        ADD_FAILURE() << path << " is not a text";
        return;
    }
    EXPECT_EQ(found->second._conversions, conversions) << path;
}
// A lone "%" is harmless in a text that never meets printf ("[+10%]").
void expectPlainText(const LanguageTable& table, const std::string& key)
{
    const auto found = table._facts.find(key);
    if (found == table._facts.end() || !found->second._isString)
    {
        ADD_FAILURE() << key << " is not a text";
        return;
    }
    // "%?" is the scanner's mark for a percent sign that begins no conversion. Anything else here
    // would be read as a real conversion, even one made by chance from a space and a letter.
    for (const std::string& conversion : found->second._conversions)
        EXPECT_EQ(conversion, "%?") << key;
}
} // namespace

TEST(LanguageFiles, textsCarryWhatTheirCallersPass)
{
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        for (const Expectation& expectation : expectations())
        {
            const std::string key = expectation._key;
            if (expectation._arraySize == 0)
            {
                // Size 0 marks a plain text, so the key itself is the path.
                expectText(table, key, expectation._conversions);
                continue;
            }
            const auto found = table._facts.find(key);
            // Guards the dereference below. Being fatal, it ends the whole test, including the
            // languages still to come.
            ASSERT_NE(found, table._facts.end()) << key;
            EXPECT_EQ(found->second._arraySize, expectation._arraySize) << key;
            // Runs to the expected size, not the actual one, so an array that is too short also
            // reports each element it lacks by its path.
            for (std::size_t i = 0; i < expectation._arraySize; ++i)
                expectText(table, key + "[" + std::to_string(i) + "]", expectation._conversions);
        }
        for (const char* key : PLAIN_TEXTS)
            expectPlainText(table, key);
    }
}

TEST(LanguageFiles, itemEffectsTakeANumberThenASuffix)
{
    // Item 14's number is a real number; every other item passes an int.
    constexpr std::size_t REAL_ITEM = 14;
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        for (std::size_t i = 0; i < 25; ++i)
        {
            const std::string path = "TEXT_ITEM_DESC[" + std::to_string(i) + "]";
            const auto found = table._facts.find(path);
            ASSERT_NE(found, table._facts.end()) << path;
            // Must be fatal: the lines below read elements 0 and 1 of this list.
            ASSERT_EQ(found->second._conversions.size(), 2u) << path;
            const std::string& number = found->second._conversions[0];
            // Only the conversion letter is compared, which leaves each language free to choose
            // flags and precision: "%d" and "%+d" both pass for an int. The letter has to fit,
            // because printf reads an argument of the wrong type with undefined results.
            EXPECT_EQ(number.back(), i == REAL_ITEM ? 'f' : 'd') << path;
            EXPECT_EQ(found->second._conversions[1], "%s") << path;
        }
    }
}

TEST(LanguageFiles, markedWordsCarryTheTagsTheirListsColour)
{
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        for (std::size_t i = 0; i < 25; ++i)
        {
            const std::string path = "TEXT_ITEM_NAME_LEVEL[" + std::to_string(i) + "]";
            // at() throws for a missing path, which GoogleTest reports as a failure. The exact
            // comparison also covers the closing markers, since a mismatch would add "unbalanced".
            // The parentheses around the vector keep the comma inside its braces from splitting
            // the macro's arguments.
            EXPECT_EQ(table._facts.at(path)._tags, (std::vector<std::string>{"name", "level"}))
                << path;
        }
        EXPECT_EQ(table._facts.at("TEXT_ITEM_NAME_LEVEL_UNKNOWN")._tags,
                  (std::vector<std::string>{"name", "level"}));
        EXPECT_EQ(table._facts.at("TEXT_TRADE_DESC[7]")._tags,
                  (std::vector<std::string>{"warning"}));
        EXPECT_EQ(table._facts.at("TEXT_TRADE_DESC[8]")._tags,
                  (std::vector<std::string>{"warning"}));
    }
}

// Checks the scanner on its own, since the table tests are only as good as what it reports. The
// rows include a percent sign followed by a bracket and one followed by a space, which end
// differently.
TEST(LanguageFiles, conversionScannerReadsPrintfSyntax)
{
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"plain", {}},
        {"%d%%", {"%d"}},
        {"Next %02d:%02d", {"%02d", "%02d"}},
        {"-%.2f%s", {"%.2f", "%s"}},
        {"%ld and %lld", {"%ld", "%lld"}},
        {"[+10%]", {"%?"}},
        {"100% sure", {"% s"}},
    };
    for (const auto& [text, expected] : cases)
    {
        SCOPED_TRACE(text);
        EXPECT_EQ(conversionsOf(text), expected);
    }
}

TEST(LanguageFiles, itemTickerLinesAreRichTextMarkupForEveryItem)
{
    // The ticker formats its line with the item's name and hands the result
    // to the rich-text widget, which shows nothing for markup that is not XML.
    for (const LanguageTable& table : tables())
    {
        SCOPED_TRACE(table._file);
        // Uses the raw text instead of the recorded facts, because the words around the conversion
        // decide whether the result is valid markup.
        const std::string& format = table._facts.at("TEXT_TRADE_BOX_GET_ITEM")._text;
        for (std::size_t i = 0; i < 25; ++i)
        {
            const std::string& name =
                table._facts.at("TEXT_ITEM_NAME[" + std::to_string(i) + "]")._text;
            const std::size_t at = format.find("%s");
            // Without this stop a missing "%s" would go unnoticed: at + 2 would wrap round to 1,
            // and the line would be built from the wrong pieces.
            ASSERT_NE(at, std::string::npos);
            // Splices the name in place of the two characters "%s": with "Got %s!" at is 4, so the
            // pieces are "Got ", the name and "!". The added <r> element supplies the single root
            // that XML needs around loose text. A stray "<" in a name or in the format then fails
            // to parse.
            const std::string markup =
                "<r>" + format.substr(0, at) + name + format.substr(at + 2) + "</r>";
            tinyxml2::XMLDocument document;
            EXPECT_EQ(document.Parse(markup.c_str()), tinyxml2::XML_SUCCESS) << markup;
        }
    }
}
