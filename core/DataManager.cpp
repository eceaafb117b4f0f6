/*
 * Saves and loads typed values by turning each into text and sending it through one switch on the
 * storage mode. Saves can reach the local key-value store or a JSON document handed to a cloud
 * callback, while loads read only the local store and otherwise answer the default. The typed
 * overloads differ only in the StoredValueText conversion they use, so a value should be loaded
 * with the type and enc flag it was saved with. The mode, the store key and the cloud document are
 * state shared by the calls on one object.
 */
#include "core/DataManager.h"

#include <string_view>

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "core/DataEncryptor.h"
#include "core/StoredValueText.h"
#include "engine/base/Format.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/LeaderboardPluginStandIn.h"

DataManager* DataManager::_instance = nullptr;

namespace
{
// The store key is a build setting (GAME_STORE_KEY); every existing save reads
// back only under the key it was written with.
constexpr std::string_view STORE_KEY = GAME_STORE_KEY;
// Twelve bytes stay within the 16 that the cipher counts, so the whole key takes part.
constexpr std::size_t STORE_KEY_LENGTH = 12;

// Being constexpr, this check runs inside the static_assert below, and a build with an unsuitable
// key stops there instead of producing saves under it.
constexpr bool isStoreKeyText(std::string_view key)
{
    if (key.size() != STORE_KEY_LENGTH)
        return false;
    for (char c : key)
    {
        // The bounds are the first and last printable ASCII characters, so control characters and
        // bytes outside ASCII fail.
        if (c < ' ' || c > '~')
            return false;
    }
    return true;
}
static_assert(isStoreKeyText(STORE_KEY), "the store key is 12 printable ASCII characters");

const char* const CLOUD_SAVE_NAME = "TestCloud";
} // namespace

DataManager* DataManager::getInstance()
{
    // Lives for the process: the localisation manager creates it at start-up.
    if (_instance != nullptr)
        return _instance;
    _instance = new DataManager(engine::KeyValueStore::instance(), std::string(STORE_KEY));
    // Only the shared instance gets this saver. A store built through the public constructor has
    // none until setCloudSaver is called.
    _instance->setCloudSaver(
        [](const std::string& name, const std::string& bytes)
        {
            engine::LeaderboardPluginStandIn::instance().saveGameData(
                name, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        });
    return _instance;
}

std::string DataManager::arrayKey(const std::string& baseKey, int index)
{
    // The base key "level" with index 3 gives "level_[3]". The format is part of the saved keys,
    // so changing it would orphan existing array entries.
    return engine::format("%s_[%d]", baseKey.c_str(), index);
}

// The store is held by reference and must outlive this object, while the key is kept as the
// object's own string.
DataManager::DataManager(engine::KeyValueStore& store, std::string storeKey)
    : _store(store), _storeKey(std::move(storeKey))
{
}

DataManager::~DataManager()
{
    // Separate stores can be built beside the shared one, so only the shared one may clear the
    // pointer when it goes.
    if (_instance == this)
        _instance = nullptr;
}

void DataManager::setStorageMode(StorageMode mode)
{
    _mode = mode;
}

void DataManager::setCloudSaver(CloudSaver saver)
{
    _cloudSaver = std::move(saver);
}

void DataManager::saveData(const std::string& key, const std::string& value, bool enc)
{
    saveDataSwitch(key, value, enc);
}

void DataManager::saveDataSwitch(const std::string& key, const std::string& value, bool enc)
{
    // The enc flag reaches the local branch alone; the cloud branch is handed the plain text.
    switch (_mode)
    {
    case StorageMode::Local:
        saveDataLocal(key, value, enc);
        return;
    case StorageMode::Cloud:
        saveDataCloud(key, value);
        return;
    case StorageMode::Database:
        saveDataDatabase(key, value);
        return;
    }
}

void DataManager::saveData(const std::string& key, int value, bool enc)
{
    // The type of the argument picks the overload and with it the text form that is stored.
    saveDataSwitch(key, StoredValueText::fromInt(value), enc);
}

void DataManager::saveData(const std::string& key, long value, bool enc)
{
    saveDataSwitch(key, StoredValueText::fromLong(value), enc);
}

void DataManager::saveData(const std::string& key, long long value, bool enc)
{
    saveDataSwitch(key, StoredValueText::fromLongLong(value), enc);
}

void DataManager::saveData(const std::string& key, float value, bool enc)
{
    saveDataSwitch(key, StoredValueText::fromFloat(value), enc);
}

void DataManager::saveData(const std::string& key, double value, bool enc)
{
    saveDataSwitch(key, StoredValueText::fromDouble(value), enc);
}

void DataManager::saveData(const std::string& key, bool value, bool enc)
{
    saveDataSwitch(key, StoredValueText::fromBool(value), enc);
}

void DataManager::saveDataLocal(const std::string& key, const std::string& value, bool enc)
{
    const std::string stored =
        enc ? DataEncryptor::getInstance()->encrypt(value, _storeKey) : value;
    _store.setString(key, stored);
    // Saves are small and frequent; each one is made durable before play goes on.
    _store.flush();
}

void DataManager::saveDataCloud(const std::string& key, const std::string& value)
{
    // The name only refers to the characters of key without copying them, which suffices because
    // it is used for lookup within this call.
    const rapidjson::Value name(rapidjson::StringRef(key.data(), key.size()));
    // The member must be known to exist before the indexing below, since RapidJSON asserts on a
    // missing name. The IsObject test comes first because HasMember needs an object, and a new
    // document is null.
    if (_cloudDocument.IsObject() && _cloudDocument.HasMember(name))
    {
        // Passing the allocator makes the document copy the text, so it does not depend on value
        // after the call returns.
        _cloudDocument[name].SetString(value.data(), static_cast<rapidjson::SizeType>(value.size()),
                                       _cloudDocument.GetAllocator());
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    _cloudDocument.Accept(writer);
    // The saver receives the whole serialised document, not just the changed member. An empty
    // std::function would throw if called, hence the test.
    if (_cloudSaver)
        _cloudSaver(CLOUD_SAVE_NAME, std::string(buffer.GetString(), buffer.GetSize()));
}

void DataManager::saveDataDatabase(const std::string&, const std::string&) {}

std::string DataManager::loadData(const std::string& key, const std::string& def, bool enc)
{
    return loadDataSwitch(key, def, enc);
}

std::string DataManager::loadDataSwitch(const std::string& key, const std::string& def, bool enc)
{
    // In the other two modes the default comes back at once and the local store is not consulted.
    if (_mode != StorageMode::Local)
        return def;
    return loadDataLocal(key, def, enc);
}

int DataManager::loadData(const std::string& key, int def, bool enc)
{
    // The default is turned into text and back as well, so one text path serves both a found and
    // an absent entry. The other typed loads work the same way.
    return StoredValueText::toInt(loadDataSwitch(key, StoredValueText::fromInt(def), enc));
}

long DataManager::loadData(const std::string& key, long def, bool enc)
{
    return StoredValueText::toLong(loadDataSwitch(key, StoredValueText::fromLong(def), enc));
}

long long DataManager::loadData(const std::string& key, long long def, bool enc)
{
    return StoredValueText::toLongLong(
        loadDataSwitch(key, StoredValueText::fromLongLong(def), enc));
}

float DataManager::loadData(const std::string& key, float def, bool enc)
{
    return StoredValueText::toFloat(loadDataSwitch(key, StoredValueText::fromFloat(def), enc));
}

double DataManager::loadData(const std::string& key, double def, bool enc)
{
    return StoredValueText::toDouble(loadDataSwitch(key, StoredValueText::fromDouble(def), enc));
}

bool DataManager::loadData(const std::string& key, bool def, bool enc)
{
    return StoredValueText::toBool(loadDataSwitch(key, StoredValueText::fromBool(def), enc));
}

std::string DataManager::loadDataLocal(const std::string& key, const std::string& def, bool enc)
{
    // The store is asked with the default as its fallback, so absence shows only as a result equal
    // to def.
    const std::string stored = _store.string(key, def);
    // An absent entry answers the default itself, which is not cipher text.
    if (!enc || stored == def)
        return stored;
    // The key must be the one used by saveDataLocal; text that does not decipher comes back empty,
    // and the typed loads convert that empty text.
    return DataEncryptor::getInstance()->decrypt(stored, _storeKey);
}

std::string DataManager::loadDataCloud(const std::string&, const std::string&)
{
    return {};
}

std::string DataManager::loadDataDatabase(const std::string&, const std::string&)
{
    return {};
}

void DataManager::onSaveGameData(bool) {}

void DataManager::onLoadGameData(const std::string& json)
{
    // A reply that is not JSON leaves the document as it was.
    _cloudDocument.Parse(json.data(), json.size());
}
