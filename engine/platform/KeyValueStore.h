#pragma once

#include <cstdint>
#include <mutex>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace engine
{
// Persistent settings and saves: one SQLite file, each entry a key and a text.
// Values are stored as text (exact bytes, "true"/"false", decimal, %.9g, %.17g);
// a read of text that does not parse as the asked type, or of an absent key,
// answers the default. Safe from any thread.
//
// Each set is its own WAL transaction, so a killed process loses no completed
// set and never leaves a torn value; flush() also checkpoints, making every
// earlier set durable on disk. A damaged file is moved aside (kept for
// recovery) and a fresh one started; a store that cannot be opened answers
// defaults and drops sets. Callers never see failures.
class KeyValueStore final
{
public:
    // The process-wide store: keyvalue.sqlite in the writable folder at first use.
    static KeyValueStore& instance();

    // A store of its own at path (":memory:" keeps nothing on disk), opened at first use.
    explicit KeyValueStore(std::string path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    [[nodiscard]] std::string string(const std::string& key, const std::string& def = {});
    [[nodiscard]] bool boolean(const std::string& key, bool def = false);
    [[nodiscard]] int integer(const std::string& key, int def = 0);
    [[nodiscard]] float floating(const std::string& key, float def = 0.0f);
    [[nodiscard]] double doubleValue(const std::string& key, double def = 0.0);

    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setInteger(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);

    void flush();

    // Closes the file; the next use opens it again (the process-wide store in
    // the writable folder of that moment). Test resets call it.
    void close();

private:
    KeyValueStore() = default;

    bool ensureOpen();
    [[nodiscard]] int openFile(const std::string& path);
    [[nodiscard]] int prepareStatements();
    [[nodiscard]] std::string databasePath() const;
    void closeFile();
    void startFresh(const std::string& path, int code);
    [[nodiscard]] bool read(const std::string& key, std::string& value);
    void write(const std::string& key, const std::string& value);
    [[nodiscard]] bool recoverIfDamaged(int code);
    void warnOnce(int code, const char* what);

    std::mutex _mutex;
    std::string _path; // empty: the writable folder's keyvalue.sqlite
    sqlite3* _db = nullptr;
    sqlite3_stmt* _select = nullptr;
    sqlite3_stmt* _upsert = nullptr;
    bool _unavailable = false;
    std::uint64_t _warnedCodes = 0;
};
} // namespace engine
