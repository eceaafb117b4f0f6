/*
 * Checks DataManager from two sides: what its typed loads answer, and what text really lies in the
 * key-value store underneath. The fixture reads and plants entries with DataEncryptor directly, so
 * a fault in saving cannot be hidden by a matching one in loading. The storage mode decides where
 * a save goes: Local writes to the store, Database writes nothing, and Cloud updates a JSON
 * document and hands it to a saver. The last tests reopen a store file and use the process-wide
 * instance, whose mode has to be put back afterwards.
 */
#include "core/DataManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "core/DataEncryptor.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LeaderboardPluginStandIn.h"

namespace
{
const std::string STORE_KEY = "Plum+ridge/Q";

class DataManagerTest : public ::testing::Test
{
protected:
    // What the key-value store holds under key, or "<absent>".
    std::string entry(const std::string& key)
    {
        return _kv.string(key, "<absent>");
    }
    // Bypasses DataManager, so the exact text form behind an encrypted entry can be checked.
    std::string deciphered(const std::string& key)
    {
        return DataEncryptor::getInstance()->decrypt(entry(key), STORE_KEY);
    }
    // Plants a text that no typed save would write, such as "12abc", under valid encryption.
    void storeEnciphered(const std::string& key, const std::string& plain)
    {
        _kv.setString(key, DataEncryptor::getInstance()->encrypt(plain, STORE_KEY));
    }

    engine::KeyValueStore _kv{":memory:"};
    // Has to follow _kv, since members are built in order of declaration and this one is given the
    // store.
    DataManager _store{_kv, STORE_KEY};
};

TEST_F(DataManagerTest, typedValuesRoundTripEncryptedAndPlain)
{
    // Both passes use the same names. The second overwrites the encrypted entries with plain ones
    // before it loads, so the two forms never mix.
    for (bool enc : {true, false})
    {
        SCOPED_TRACE(enc);
        _store.saveData("INT", 5, enc);
        _store.saveData("INT_MIN", INT_MIN, enc);
        _store.saveData("LONG", LONG_MAX, enc);
        _store.saveData("LONG_LONG", -1234567890123LL, enc);
        _store.saveData("FLOAT", 0.1f, enc);
        _store.saveData("DOUBLE", 1.0 / 3.0, enc);
        _store.saveData("TRUE", true, enc);
        _store.saveData("FALSE", false, enc);
        // Thirty digits are more than a 64-bit integer can hold, so amounts of this size have to
        // be saved as text.
        _store.saveData("TEXT", std::string("123456789012345678901234567890"), enc);
        _store.saveData("EMPTY", std::string(), enc);
        _store.saveData("UTF8", std::string("123万4567"), enc);

        EXPECT_EQ(_store.loadData("INT", 0, enc), 5);
        EXPECT_EQ(_store.loadData("INT_MIN", 0, enc), INT_MIN);
        EXPECT_EQ(_store.loadData("LONG", 0L, enc), LONG_MAX);
        EXPECT_EQ(_store.loadData("LONG_LONG", 0LL, enc), -1234567890123LL);
        EXPECT_EQ(_store.loadData("FLOAT", 0.0f, enc), 0.1f);
        // The stored text has 16 significant digits, which is enough to read the same double back.
        EXPECT_EQ(_store.loadData("DOUBLE", 0.0, enc), 0.3333333333333333);
        EXPECT_TRUE(_store.loadData("TRUE", false, enc));
        EXPECT_FALSE(_store.loadData("FALSE", true, enc));
        EXPECT_EQ(_store.loadData("TEXT", std::string("0"), enc), "123456789012345678901234567890");
        // The default "x" shows that a saved empty text counts as present, not as an absent entry.
        EXPECT_EQ(_store.loadData("EMPTY", std::string("x"), enc), "");
        EXPECT_EQ(_store.loadData("UTF8", std::string(), enc), "123万4567");
    }
}

TEST_F(DataManagerTest, encryptedEntriesHoldBase64OfTheTextForm)
{
    _store.saveData("INT", 5, true);
    // A float is written with 7 significant digits, so the 8 digits of 12345678 become
    // 1.234568e+07 and the last one is lost for good.
    _store.saveData("FLOAT", 12345678.0f, true);
    _store.saveData("SMALL_FLOAT", 0.1f, true);
    _store.saveData("DOUBLE", 0.1, true);
    _store.saveData("THIRD", 1.0 / 3.0, true);
    _store.saveData("TRUE", true, true);
    _store.saveData("FALSE", false, true);
    _store.saveData("EMPTY", std::string(), true);

    // "5" under the default store key, from an independent implementation.
    EXPECT_EQ(entry("INT"), "f4U43YLnnDs=");
    EXPECT_EQ(deciphered("FLOAT"), "1.234568e+07");
    EXPECT_EQ(deciphered("SMALL_FLOAT"), "0.1");
    EXPECT_EQ(deciphered("DOUBLE"), "0.1");
    EXPECT_EQ(deciphered("THIRD"), "0.3333333333333333");
    EXPECT_EQ(deciphered("TRUE"), "1");
    EXPECT_EQ(deciphered("FALSE"), "0");
    // An empty text still leaves an entry of one length word, which sets it apart from a key that
    // was never saved.
    EXPECT_EQ(entry("EMPTY"), "AAAAAA==");
    // A float comes back with its 7 significant digits.
    EXPECT_EQ(_store.loadData("FLOAT", 0.0f, true), 12345680.0f);
}

TEST_F(DataManagerTest, plainSavesStoreTheTextFormUnderThePlainKey)
{
    // Without encryption the store holds the bare text, so a load has to pass the same flag as the
    // save did.
    _store.saveData("INT", -7, false);
    _store.saveData("FLOAT", 1.5e7f, false);
    _store.saveData("TRUE", true, false);
    _store.saveData(DataManager::arrayKey("SOLDIER_LV_KEY", 0), 12L, false);
    EXPECT_EQ(entry("INT"), "-7");
    EXPECT_EQ(entry("FLOAT"), "1.5e+07");
    EXPECT_EQ(entry("TRUE"), "1");
    EXPECT_EQ(entry("SOLDIER_LV_KEY_[0]"), "12");
}

TEST_F(DataManagerTest, arrayKeysFollowThePattern)
{
    // The pattern is part of the saved data: if it changed, levels saved under the old keys would
    // no longer be found.
    EXPECT_EQ(DataManager::arrayKey("SOLDIER_LV_KEY", 0), "SOLDIER_LV_KEY_[0]");
    EXPECT_EQ(DataManager::arrayKey("MAGIC_LV_KEY", 3), "MAGIC_LV_KEY_[3]");
    EXPECT_EQ(DataManager::arrayKey("ITEM_LV_KEY", 24), "ITEM_LV_KEY_[24]");
}

TEST_F(DataManagerTest, absentEntriesGiveTheDefaultOfEveryType)
{
    for (bool enc : {true, false})
    {
        SCOPED_TRACE(enc);
        EXPECT_EQ(_store.loadData("NONE", 7, enc), 7);
        EXPECT_EQ(_store.loadData("NONE", -3L, enc), -3L);
        EXPECT_EQ(_store.loadData("NONE", 9LL, enc), 9LL);
        EXPECT_EQ(_store.loadData("NONE", 2.5f, enc), 2.5f);
        EXPECT_EQ(_store.loadData("NONE", 0.25, enc), 0.25);
        EXPECT_FALSE(_store.loadData("NONE", false, enc));
        EXPECT_TRUE(_store.loadData("NONE", true, enc));
        EXPECT_EQ(_store.loadData("NONE", std::string("abc"), enc), "abc");
        // The local load answers the default too when the entry is absent, so loadData adds
        // nothing of its own here.
        EXPECT_EQ(_store.loadDataLocal("NONE", "abc", enc), "abc");
    }
}

TEST_F(DataManagerTest, damagedEntriesGiveTheFailureAnswers)
{
    const std::string damaged[] = {
        "5", // saved plain, loaded encrypted
        "not base64 at all!",
        "XzndHctHKwc=",     // cut short
        "XzndHctHKwflQiMy", // one bit flipped
        "AAAA",             // a single word
        "",
    };
    // An entry that is present but unreadable does not give the caller's default: texts answer "",
    // integers -1 and floating types 0. A bool answers true, in line with an integer answer that
    // is not 0, so damage to a stored flag reads as switched on.
    for (const std::string& text : damaged)
    {
        SCOPED_TRACE(text);
        // Every round overwrites the same key, and the defaults below differ from the failure
        // answers so that the two cannot be confused.
        _kv.setString("BAD", text);
        EXPECT_EQ(_store.loadData("BAD", std::string("dflt"), true), "");
        EXPECT_EQ(_store.loadData("BAD", 0, true), -1);
        EXPECT_EQ(_store.loadData("BAD", 0L, true), -1L);
        EXPECT_EQ(_store.loadData("BAD", 0LL, true), -1LL);
        EXPECT_EQ(_store.loadData("BAD", 3.5f, true), 0.0f);
        EXPECT_EQ(_store.loadData("BAD", 3.5, true), 0.0);
        EXPECT_TRUE(_store.loadData("BAD", false, true));
    }
    // Under another key the entry does not decipher either.
    _kv.setString("OTHER_KEY", DataEncryptor::getInstance()->encrypt("5", "Plum+ridge/R"));
    EXPECT_EQ(_store.loadData("OTHER_KEY", 0, true), -1);
}

TEST_F(DataManagerTest, anEntryEqualToTheDefaultIsTakenAsAbsent)
{
    // The store cannot tell an absent entry from one that holds the default's
    // text, so that text comes back without deciphering.
    _kv.setString("SAME", "7");
    // The raw "7" is no cipher text. Asked with default 7 it matches the default's text and is
    // returned as it is; asked with 8 it goes on to be deciphered, fails and gives -1.
    EXPECT_EQ(_store.loadData("SAME", 7, true), 7);
    EXPECT_EQ(_store.loadData("SAME", 8, true), -1);
}

TEST_F(DataManagerTest, typedLoadsReadTheLeadingNumberOfTheText)
{
    storeEnciphered("ZERO", "0");
    storeEnciphered("TWO", "2");
    storeEnciphered("MINUS", "-1");
    storeEnciphered("MIXED", "12abc");
    storeEnciphered("HALF", "0.5");
    storeEnciphered("WORD", "abc");
    storeEnciphered("BIG", "99999999999");
    // For a bool, just the number 0 means false. "2", "-1" and even "abc" all read as true.
    EXPECT_FALSE(_store.loadData("ZERO", true, true));
    EXPECT_TRUE(_store.loadData("TWO", false, true));
    EXPECT_TRUE(_store.loadData("MINUS", false, true));
    EXPECT_TRUE(_store.loadData("WORD", false, true));
    // Reading stops at the first character that does not belong to the number, so "12abc" gives 12
    // and "0.5" read as an int gives 0.
    EXPECT_EQ(_store.loadData("MIXED", 0, true), 12);
    EXPECT_EQ(_store.loadData("HALF", 7, true), 0);
    EXPECT_EQ(_store.loadData("HALF", 7.0f, true), 0.5f);
    // With no leading number at all, an integer load answers -1 while a double load answers 0, and
    // neither falls back to the default 7.
    EXPECT_EQ(_store.loadData("WORD", 7, true), -1);
    EXPECT_EQ(_store.loadData("WORD", 7.0, true), 0.0);
    // 99999999999 is beyond the int maximum of 2147483647 and counts as a failure instead of being
    // cut down; a 64-bit long holds it.
    EXPECT_EQ(_store.loadData("BIG", 0, true), -1);
    EXPECT_EQ(_store.loadData("BIG", 0L, true), 99999999999L);
}

TEST_F(DataManagerTest, databaseModeStoresNothingAndLoadsDefaults)
{
    // Saved before the switch of mode, to show that an entry in the local store is not consulted
    // in Database mode.
    _store.saveData("KEPT", 5, true);
    _store.setStorageMode(StorageMode::Database);
    _store.saveData("INT", 5, true);
    _store.saveData("TEXT", std::string("abc"), false);
    EXPECT_EQ(entry("INT"), "<absent>");
    EXPECT_EQ(entry("TEXT"), "<absent>");
    EXPECT_EQ(_store.loadData("KEPT", 9, true), 9);
    EXPECT_EQ(_store.loadData("KEPT", std::string("d"), true), "d");
    // Called directly, the database load answers "" whatever the default is. It is loadData that
    // supplies the caller's default in this mode.
    EXPECT_EQ(_store.loadDataDatabase("KEPT", "d"), "");
}

TEST_F(DataManagerTest, cloudModeHandsTheDocumentToThePlugIn)
{
    // The saver keeps a reference to this local list, so no cloud save may take place once the
    // test body has ended.
    std::vector<std::pair<std::string, std::string>> handed;
    _store.setCloudSaver([&](const std::string& name, const std::string& bytes)
                         { handed.emplace_back(name, bytes); });
    _store.setStorageMode(StorageMode::Cloud);

    // Before any document arrives it is null, and is still handed over.
    _store.saveData("COINS", 5, true);
    // The first save changed nothing because there was no document yet, so COINS still arrives as
    // "1" and the next save makes it "5".
    _store.onLoadGameData(R"({"COINS": "1", "LEVEL": 2})");
    _store.saveData("COINS", 5, true);
    // A key the document does not have is not added, yet the unchanged document is handed over
    // again. A new value therefore has to exist in the document before it can be saved.
    _store.saveData("MISSING", std::string("x"), false);
    // Text that does not parse leaves the earlier document in place; the next save still builds on
    // it.
    _store.onLoadGameData("not json");
    // Values go in as JSON strings, so the number 2 is replaced by a text with its quote escaped.
    // The encryption flag has no effect on the document.
    _store.saveData("LEVEL", std::string("a\"b"), true);

    const std::vector<std::pair<std::string, std::string>> expected = {
        {"TestCloud", "null"},
        {"TestCloud", R"({"COINS":"5","LEVEL":2})"},
        {"TestCloud", R"({"COINS":"5","LEVEL":2})"},
        {"TestCloud", R"({"COINS":"5","LEVEL":"a\"b"})"},
    };
    EXPECT_EQ(handed, expected);
    EXPECT_EQ(entry("COINS"), "<absent>");
    // Loads do not read the document either: COINS is "5" in it, but the caller's default comes
    // back.
    EXPECT_EQ(_store.loadData("COINS", 3, true), 3);
    EXPECT_EQ(_store.loadData("COINS", std::string("d"), true), "d");
    EXPECT_EQ(_store.loadDataCloud("COINS", "d"), "");
}

TEST_F(DataManagerTest, storeKeyDecidesWhatReadsBack)
{
    engine::KeyValueStore kv(":memory:");
    DataManager other(kv, "Another/Key1");
    other.saveData("INT", 5, true);
    const std::string stored = kv.string("INT", "");
    // Copies the cipher text itself, so the key is the one thing that differs between the two
    // managers.
    _kv.setString("INT", stored);
    EXPECT_EQ(_store.loadData("INT", 0, true), -1);
    EXPECT_EQ(other.loadData("INT", 0, true), 5);
}

TEST_F(DataManagerTest, storeKeyNeverReachesTheLog)
{
    std::vector<std::string> lines;
    // Collects tag and text of whatever is logged, since a key in either of them would be a leak.
    engine::setLogSink([&](std::string_view tag, std::string_view line)
                       { lines.push_back(std::string(tag) + ": " + std::string(line)); });
    _store.saveData("INT", 5, true);
    (void)_store.loadData("INT", 0, true);
    // Undecodable entries go through the failure paths, where a message is likeliest to quote what
    // it was working with.
    _kv.setString("BAD", "not base64 at all!");
    (void)_store.loadData("BAD", 0, true);
    (void)_store.loadData("BAD", std::string(), true);
    // The sink refers to the local list, so it has to be taken out before the list goes out of
    // scope.
    engine::setLogSink({});
    for (const std::string& line : lines)
        EXPECT_EQ(line.find(STORE_KEY), std::string::npos) << line;
}

TEST(DataManager, savesSurviveReopeningTheStoreFile)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("data_manager_" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "keyvalue.sqlite").string();
    {
        // The inner block destroys the manager and then the store, so the second block reads from
        // the file and not from an object still in memory.
        engine::KeyValueStore kv(path);
        DataManager store(kv, STORE_KEY);
        store.saveData("COINS", std::string("123456789012345678901234567890"), true);
        store.saveData("LEVEL", 250L, true);
    }
    {
        engine::KeyValueStore kv(path);
        DataManager store(kv, STORE_KEY);
        EXPECT_EQ(store.loadData("COINS", std::string("0"), true),
                  "123456789012345678901234567890");
        EXPECT_EQ(store.loadData("LEVEL", 1L, true), 250L);
    }
    std::filesystem::remove_all(folder);
}

TEST(DataManager, isOneProcessWideInstance)
{
    EXPECT_NE(DataManager::getInstance(), nullptr);
    EXPECT_EQ(DataManager::getInstance(), DataManager::getInstance());
}

TEST(DataManager, processWideCloudModeHandsTheDocumentToTheLeaderboardPlugIn)
{
    engine::LeaderboardPluginStandIn& plugin = engine::LeaderboardPluginStandIn::instance();
    plugin.reset();
    DataManager& store = *DataManager::getInstance();
    store.setStorageMode(StorageMode::Cloud);
    // The document has to be there before the save, or "null" would be handed over instead.
    store.onLoadGameData(R"({"COINS": "1"})");
    store.saveData("COINS", 5, true);
    // The instance is shared by the whole process. Left in Cloud mode, it would send later saves
    // to the plug-in instead of the store.
    store.setStorageMode(StorageMode::Local);

    const std::string json = R"({"COINS":"5"})";
    // The plug-in keeps bytes, so the expected JSON is turned into a byte vector of the same
    // length with no closing zero.
    EXPECT_EQ(plugin.savedGameData("TestCloud"),
              std::vector<unsigned char>(json.begin(), json.end()));
    plugin.reset();
}
} // namespace
