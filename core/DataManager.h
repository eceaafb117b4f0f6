#pragma once

#include <functional>
#include <string>

#include <rapidjson/document.h>

namespace engine
{
class KeyValueStore;
}

// The back end of the save store. The game only ever uses Local.
enum class StorageMode : int
{
    Local = 0,
    Cloud = 1,
    Database = 2,
};

// The process-wide save store: typed values saved and loaded by plain key over
// the engine's key-value store. With enc, a value's text is enciphered under
// the store key and kept as Base64; every save is flushed at once.
//
// Failures answer fixed values: an absent entry gives the load's default; an
// entry that does not decipher gives "" for text, -1 for the integer loads, 0
// for float and double and true for bool.
class DataManager final
{
public:
    // Where the cloud back end hands its serialised document: save name, bytes.
    using CloudSaver = std::function<void(const std::string&, const std::string&)>;

    // Created on first use over the engine's store and the configured store key.
    [[nodiscard]] static DataManager* getInstance();
    // An array entry's key: "%s_[%d]" of the base key and the index.
    [[nodiscard]] static std::string arrayKey(const std::string& baseKey, int index);

    // A store of its own over `store`, enciphering under `storeKey`.
    DataManager(engine::KeyValueStore& store, std::string storeKey);
    ~DataManager();
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;

    void setStorageMode(StorageMode mode);
    void setCloudSaver(CloudSaver saver);

    void saveData(const std::string& key, const std::string& value, bool enc);
    void saveDataSwitch(const std::string& key, const std::string& value, bool enc);
    void saveData(const std::string& key, int value, bool enc);
    void saveData(const std::string& key, long value, bool enc);
    void saveData(const std::string& key, long long value, bool enc);
    void saveData(const std::string& key, float value, bool enc);
    void saveData(const std::string& key, double value, bool enc);
    void saveData(const std::string& key, bool value, bool enc);
    // A character pointer would silently pick the bool overload.
    void saveData(const std::string& key, const char* value, bool enc) = delete;
    void saveDataLocal(const std::string& key, const std::string& value, bool enc);
    void saveDataCloud(const std::string& key, const std::string& value);
    void saveDataDatabase(const std::string& key, const std::string& value);

    [[nodiscard]] std::string loadData(const std::string& key, const std::string& def, bool enc);
    [[nodiscard]] std::string loadDataSwitch(const std::string& key, const std::string& def,
                                             bool enc);
    [[nodiscard]] int loadData(const std::string& key, int def, bool enc);
    [[nodiscard]] long loadData(const std::string& key, long def, bool enc);
    [[nodiscard]] long long loadData(const std::string& key, long long def, bool enc);
    [[nodiscard]] float loadData(const std::string& key, float def, bool enc);
    [[nodiscard]] double loadData(const std::string& key, double def, bool enc);
    [[nodiscard]] bool loadData(const std::string& key, bool def, bool enc);
    std::string loadData(const std::string& key, const char* def, bool enc) = delete;
    [[nodiscard]] std::string loadDataLocal(const std::string& key, const std::string& def,
                                            bool enc);
    [[nodiscard]] std::string loadDataCloud(const std::string& key, const std::string& def);
    [[nodiscard]] std::string loadDataDatabase(const std::string& key, const std::string& def);

    // Cloud plug-in events: a save result (ignored) and a loaded document.
    void onSaveGameData(bool success);
    void onLoadGameData(const std::string& json);

private:
    static DataManager* _instance;

    engine::KeyValueStore& _store;
    StorageMode _mode = StorageMode::Local;
    rapidjson::Document _cloudDocument;
    std::string _storeKey;
    CloudSaver _cloudSaver;
};
