/*
 * Runs the locale manager against small made-up tables in a temporary asset folder, and at the end
 * against the shipped ones. The fixture keeps one store for the whole test while managers come and
 * go, so a test can save a choice, start again and see what was remembered. Tables are read when a
 * manager starts or switches language, so files and stored choices have to be in place before
 * that. The key "WHICH" then reveals which table was loaded.
 */
#include "core/LocaleManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/DataManager.h"
#include "core/LanguageCode.h"
#include "core/LocalizedString.h"
#include "engine/assets/Files.h"
#include "engine/platform/Application.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/AssetFolder.h"
#include "engine/testing/Harness.h"

namespace
{
constexpr const char* STORE_KEY = "testStoreKey";

// Tables that say which file they are and hold the shapes the lookups walk.
std::string tableFor(const std::string& which)
{
    return R"({ "WHICH": ")" + which + R"(",
    "TEXT_LANGUAGES": ["English", "Japanese", "Traditional", "Simplified"],
    "TEXT_REGIONS": ["Japan", "China", "Elsewhere"],
    "PLAIN": "plain text",
    "NESTED": ["s0", ["t0", "t1"]],
    "NUMBER": 42,
    "CUT": "before\u0000after",
    "TWICE": "first",
    "TWICE": "second",
    "PICTURE_FILE": "ads/frame.png",
    "PICTURE_FRAME": "flag.png" })";
}

// Exists only so that an application is alive while the device locale is read; the test constructs
// it but does not run it.
class TestApplication final : public engine::Application
{
public:
    bool onStart() override
    {
        return true;
    }
};

class LocaleManagerTest : public ::testing::Test
{
protected:
    // Members are built before this body runs, so the asset folder is ready. The four files differ
    // only in the value of "WHICH".
    LocaleManagerTest()
    {
        for (const char* which : {"en", "ja", "zh", "sh"})
            _assets.writeText(std::string("localized_") + which + ".json", tableFor(which));
    }

    // Acts as a restart of the game: the old manager goes, and a new one is built over the same
    // saves. A reference returned by an earlier call is dangling afterwards.
    LocaleManager& start(int deviceLanguage)
    {
        _manager.reset();
        _manager.emplace(_saves, deviceLanguage);
        return *_manager;
    }

    // Has to come before start() for the new manager to find the choice.
    void storeChoice(int code)
    {
        _saves.saveData("KEY_LANGUAGE", code, true);
    }

    engine::testing::Harness _harness;
    engine::testing::AssetFolder _assets;
    // Order matters from here on: the saves are built on the store and the manager on the saves,
    // and destruction runs in reverse, so the manager goes first.
    engine::KeyValueStore _store{":memory:"};
    DataManager _saves{_store, STORE_KEY};
    std::optional<LocaleManager> _manager;
};
} // namespace

TEST(LanguageCode, mapsTheDeviceLocale)
{
    struct Case
    {
        const char* _language;
        const char* _country;
        int _code;
    };
    // For "zh" the country decides. "CN" and "Hans_CN" give simplified, and the rest give
    // traditional, including lower-case "cn", so the match is case-sensitive.
    constexpr Case cases[] = {
        {"ja", "JP", LanguageCode::JAPANESE},
        {"zh", "CN", LanguageCode::SIMPLIFIED_CHINESE},
        {"zh", "Hans_CN", LanguageCode::SIMPLIFIED_CHINESE},
        {"zh", "TW", LanguageCode::TRADITIONAL_CHINESE},
        {"zh", "HK", LanguageCode::TRADITIONAL_CHINESE},
        {"zh", "cn", LanguageCode::TRADITIONAL_CHINESE},
        {"en", "GB", LanguageCode::ENGLISH},
        {"fr", "FR", LanguageCode::OTHER},
        {"", "", LanguageCode::OTHER},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c._language) + "_" + c._country);
        EXPECT_EQ(LanguageCode::fromLocale(c._language, c._country), c._code);
    }
    EXPECT_FALSE(LanguageCode::isSupported(LanguageCode::OTHER));
}

TEST(LanguageCode, deviceReadsTheApplicationSettings)
{
    // The answer before any locale has been set.
    EXPECT_EQ(LanguageCode::device(), LanguageCode::ENGLISH);
    {
        TestApplication application;
        engine::Application::setDeviceLocale("zh", "TW");
        EXPECT_EQ(LanguageCode::device(), LanguageCode::TRADITIONAL_CHINESE);
        engine::Application::setDeviceLocale("ja", "JP");
        EXPECT_EQ(LanguageCode::device(), LanguageCode::JAPANESE);
    }
    // The locale is set through static calls, so it is reset here to keep it from reaching the
    // tests that follow.
    engine::Application::resetSettings();
}

TEST_F(LocaleManagerTest, startsWithTheStoredChoiceElseASupportedDeviceLanguage)
{
    struct Case
    {
        int _stored; // -1: none stored
        int _device;
        int _language;
        // True exactly in the rows with a stored choice; a language taken from the device does not
        // count as specified.
        bool _specified;
        const char* _table;
        const char* _languageName;
    };
    constexpr Case cases[] = {
        {-1, LanguageCode::JAPANESE, LanguageCode::JAPANESE, false, "ja", "Japanese"},
        {-1, 5, LanguageCode::ENGLISH, false, "en", "English"},
        {-1, LanguageCode::OTHER, LanguageCode::ENGLISH, false, "en", "English"},
        {-1, LanguageCode::SIMPLIFIED_CHINESE, LanguageCode::SIMPLIFIED_CHINESE, false, "sh",
         "Simplified"},
        {LanguageCode::ENGLISH, LanguageCode::JAPANESE, LanguageCode::ENGLISH, true, "en",
         "English"},
        {LanguageCode::TRADITIONAL_CHINESE, LanguageCode::ENGLISH,
         LanguageCode::TRADITIONAL_CHINESE, true, "zh", "Traditional"},
        // An unsupported stored number stands, read through the English table.
        {7, LanguageCode::JAPANESE, 7, true, "en", "English"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << "stored " << c._stored << ", device " << c._device);
        // The rows share one store, so the previous row's choice is blanked first. An empty value
        // counts as no choice.
        _store.setString("KEY_LANGUAGE", "");
        if (c._stored != -1)
            storeChoice(c._stored);
        const LocaleManager& manager = start(c._device);
        EXPECT_EQ(manager.getLanguage(), c._language);
        EXPECT_EQ(manager.isSpecified(), c._specified);
        EXPECT_EQ(manager.getString("WHICH", ""), c._table);
        EXPECT_EQ(manager.getLanguageString(), c._languageName);
    }
}

TEST_F(LocaleManagerTest, aMissingTableFallsBackToJapanese)
{
    // The fixture has already written the file, so it is removed before the manager starts. The
    // fallback is the Japanese table, whereas an unsupported device language leads to the English
    // one.
    std::filesystem::remove(_assets.root() + "localized_zh.json");
    EXPECT_EQ(start(LanguageCode::TRADITIONAL_CHINESE).getString("WHICH", ""), "ja");
}

TEST_F(LocaleManagerTest, lookupsByKeyAnswerTheTextOrTheFallback)
{
    const LocaleManager& manager = start(LanguageCode::ENGLISH);
    EXPECT_EQ(manager.getString("PLAIN", "default"), "plain text");
    EXPECT_EQ(manager.getString("ABSENT", ""), "ABSENT");
    EXPECT_EQ(manager.getString("ABSENT", "default"), "default");
    // A member that is not a text is treated like an absent one: the fallback is returned, or the
    // key itself when the fallback is empty.
    EXPECT_EQ(manager.getString("NUMBER", ""), "NUMBER");
    EXPECT_EQ(manager.getString("NESTED", "default"), "default");
    EXPECT_EQ(manager.getString("plain", ""), "plain");
    // The text ends at its embedded zero character, so "after" is lost.
    EXPECT_EQ(manager.getString("CUT", ""), "before");
    // The first of two members with the same key wins.
    EXPECT_EQ(manager.getString("TWICE", ""), "first");
    EXPECT_EQ(LocaleManager::getInstance()->getString("WHICH", ""), LocalizedString("WHICH", ""));
    // The shared instance would otherwise outlive this test and its temporary files.
    LocaleManager::destroyInstance();
}

TEST_F(LocaleManagerTest, pathLookupsFollowNestedArrays)
{
    const LocaleManager& manager = start(LanguageCode::ENGLISH);
    struct Case
    {
        const char* _key;
        std::vector<int> _indices;
        const char* _expected;
    };
    // Each index steps one level down, and the walk must end on a text: {1, 1} goes to ["t0",
    // "t1"] and then to "t1", while {1} stops on the array and {0, 0} tries to enter the text
    // "s0", so both fall back. A key that holds a text directly ignores the indices, which is why
    // "PLAIN" with {3, 4} still answers.
    const Case cases[] = {
        {"NESTED", {0}, "s0"},          {"NESTED", {1, 1}, "t1"},
        {"NESTED", {1, 0}, "t0"},       {"NESTED", {1}, "fallback"},
        {"NESTED", {2}, "fallback"},    {"NESTED", {-1}, "fallback"},
        {"NESTED", {}, "fallback"},     {"NESTED", {0, 0}, "fallback"},
        {"NESTED", {1, 2}, "fallback"}, {"PLAIN", {3, 4}, "plain text"},
        {"PLAIN", {}, "plain text"},    {"NUMBER", {0}, "fallback"},
        {"ABSENT", {0}, "fallback"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c._key << " " << ::testing::PrintToString(c._indices));
        EXPECT_EQ(manager.getString(c._key, c._indices, "fallback"), c._expected);
    }
    EXPECT_EQ(manager.getString("ABSENT", {0}, ""), "ABSENT");
    // Counts the top level only: "s0" and the inner array make 2, although three texts are nested
    // in there.
    EXPECT_EQ(manager.getStringArraySize("NESTED"), 2);
    EXPECT_EQ(manager.getStringArraySize("TEXT_LANGUAGES"), 4);
    EXPECT_EQ(manager.getStringArraySize("PLAIN"), 0);
    EXPECT_EQ(manager.getStringArraySize("ABSENT"), 0);
}

TEST_F(LocaleManagerTest, aTableThatIsNoObjectAnswersOnlyFallbacks)
{
    // Three ways to have no object at the root: text that does not parse, a valid array, and an
    // empty file.
    for (const char* text : {"not json", "[\"PLAIN\", \"x\"]", ""})
    {
        SCOPED_TRACE(text);
        _assets.writeText("localized_en.json", text);
        const LocaleManager& manager = start(LanguageCode::ENGLISH);
        EXPECT_EQ(manager.getString("PLAIN", ""), "PLAIN");
        EXPECT_EQ(manager.getString("PLAIN", {0}, "x"), "x");
        EXPECT_EQ(manager.getStringArraySize("TEXT_LANGUAGES"), 0);
        // With no table to read, even the language's own name comes back as its key.
        EXPECT_EQ(manager.getLanguageString(), "TEXT_LANGUAGES");
        EXPECT_EQ(manager.getSprite("PICTURE_FILE", false), nullptr);
    }
}

TEST_F(LocaleManagerTest, switchingStoresTheChoiceAndLoadsItsTable)
{
    storeChoice(LanguageCode::ENGLISH);
    LocaleManager& manager = start(LanguageCode::JAPANESE);
    // The three refusals are an unsupported number, OTHER, and the language already stored and in
    // use. None of them changes the loaded table.
    EXPECT_FALSE(manager.setLanguage(3));
    EXPECT_FALSE(manager.setLanguage(LanguageCode::OTHER));
    EXPECT_FALSE(manager.setLanguage(LanguageCode::ENGLISH));
    EXPECT_EQ(manager.getString("WHICH", ""), "en");

    EXPECT_TRUE(manager.setLanguage(LanguageCode::JAPANESE));
    EXPECT_EQ(manager.getLanguage(), LanguageCode::JAPANESE);
    EXPECT_EQ(manager.getString("WHICH", ""), "ja");
    EXPECT_TRUE(manager.isSpecified());

    // The device now says English, so getting Japanese proves that the switch was saved. The
    // earlier reference must not be used from here on.
    const LocaleManager& next = start(LanguageCode::ENGLISH);
    EXPECT_EQ(next.getLanguage(), LanguageCode::JAPANESE);
    EXPECT_TRUE(next.isSpecified());
}

TEST_F(LocaleManagerTest, aFirstRunChoiceLeavesTheStartUnspecified)
{
    LocaleManager& manager = start(LanguageCode::ENGLISH);
    // Choosing the language already in use succeeds here, unlike in the test above, because
    // nothing has been stored yet and the choice still has to be saved.
    EXPECT_TRUE(manager.setLanguage(LanguageCode::ENGLISH));
    EXPECT_TRUE(manager.setLanguage(LanguageCode::SIMPLIFIED_CHINESE));
    // Tells whether the manager started from a stored choice, so it stays false even though two
    // choices have been made since.
    EXPECT_FALSE(manager.isSpecified());
    EXPECT_EQ(manager.getString("WHICH", ""), "sh");
    // The default of -1 would show up here if nothing had been written.
    EXPECT_EQ(_saves.loadData("KEY_LANGUAGE", -1, true), LanguageCode::SIMPLIFIED_CHINESE);
}

TEST_F(LocaleManagerTest, regionTextFollowsTheBridgeRegion)
{
    const LocaleManager& manager = start(LanguageCode::ENGLISH);
    const char* regions[] = {"Japan", "China", "Elsewhere"};
    const int region = manager.getRegion();
    // The region is not fixed by the test, so only its range is asserted. Both bounds must be
    // fatal, because the value indexes the array of three names below.
    ASSERT_GE(region, 0);
    ASSERT_LE(region, 2);
    EXPECT_EQ(manager.getRegionString(), regions[region]);
}

TEST_F(LocaleManagerTest, spritesComeFromStringMembersOnly)
{
    // The two entries have different widths, 40 and 32, so the checks below can tell which of them
    // a sprite was made from.
    _assets.writeManifest(R"({ "version": 1, "pictures": { "ads/frame.png": [40, 20] },
                              "frames": { "flag.png": [32, 16] } })");
    const LocaleManager& manager = start(LanguageCode::ENGLISH);

    const engine::Sprite* file = manager.getSprite("PICTURE_FILE", false);
    ASSERT_NE(file, nullptr);
    EXPECT_FLOAT_EQ(file->contentSize().width, 40.0f);
    const engine::Sprite* frame = manager.getSprite("PICTURE_FRAME", true);
    ASSERT_NE(frame, nullptr);
    EXPECT_FLOAT_EQ(frame->contentSize().width, 32.0f);
    EXPECT_NE(manager.getSpriteFrame("PICTURE_FRAME", true), nullptr);

    EXPECT_EQ(manager.getSprite("ABSENT", true), nullptr);
    // A number or an array cannot name a picture, so the answer is null, as for an absent key.
    EXPECT_EQ(manager.getSprite("NUMBER", false), nullptr);
    EXPECT_EQ(manager.getSprite("NESTED", true), nullptr);
    EXPECT_EQ(manager.getSpriteFrame("NUMBER", true), nullptr);
    _harness.step();
}

// Does not use the fixture, whose made-up tables would stand in for the real ones.
TEST(LocaleManagerShippedTables, eachLanguageNamesItselfFromItsOwnTable)
{
    engine::testing::Harness harness;
    const char* root = std::getenv("GAME_SOURCE_DIR");
    // Falls back to the current directory when the variable is not set.
    engine::Files::instance().setAssetRoot(std::string(root ? root : ".") + "/assets/");
    engine::KeyValueStore store(":memory:");
    DataManager saves(store, STORE_KEY);
    struct Case
    {
        int _code;
        const char* _name;
        const char* _ok;
    };
    const Case cases[] = {
        {LanguageCode::ENGLISH, "English", "OK"},
        {LanguageCode::JAPANESE, "日本語", "OK"},
        {LanguageCode::TRADITIONAL_CHINESE, "繁體中文", "確定"},
        {LanguageCode::SIMPLIFIED_CHINESE, "简体中文", "确定"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c._code);
        // Nothing is ever saved to this store, so the device code alone selects the table in each
        // row.
        const LocaleManager manager(saves, c._code);
        EXPECT_EQ(manager.getLanguageString(), c._name);
        EXPECT_EQ(manager.getString("TEXT_OK", ""), c._ok);
        EXPECT_EQ(manager.getStringArraySize("TEXT_SOLDIER_NAME"), 27);
    }
}
