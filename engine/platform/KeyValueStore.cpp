/*
 * Stores settings as text rows in a SQLite table, opening the file on first use. Typed getters go
 * through read() and setters through write(); both take _mutex, call ensureOpen() and run a
 * prepared statement. A result code that means damage leads through recoverIfDamaged() to
 * startFresh(), which moves the file aside so that an empty one can be opened. The private helpers
 * expect the caller to hold _mutex and must not lock it themselves, since it is not recursive.
 */
#include "engine/platform/KeyValueStore.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "engine/assets/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/base/WallClock.h"

namespace engine
{
namespace
{
namespace fs = std::filesystem;

constexpr const char* TAG = "keyvalue";
constexpr const char* FILE_NAME = "keyvalue.sqlite";
constexpr const char* IN_MEMORY = ":memory:";
// Another process (a test's killed child, a second host) may still hold the
// file for a moment.
constexpr int BUSY_TIMEOUT_MS = 2000;
// Extended SQLite codes keep the primary code in their low byte: 267 & 0xFF is 11, SQLITE_CORRUPT.
constexpr int PRIMARY_CODE_MASK = 0xFF;
constexpr int MAX_ASIDE_ATTEMPTS = 100;

constexpr const char* SET_UP_SQL = "PRAGMA journal_mode=WAL;"
                                   // With WAL a commit survives the process being killed;
                                   // flush() checkpoints for durability across power loss.
                                   "PRAGMA synchronous=NORMAL;"
                                   "CREATE TABLE IF NOT EXISTS entries("
                                   "key TEXT PRIMARY KEY NOT NULL, value TEXT NOT NULL);";
constexpr const char* SELECT_SQL = "SELECT value FROM entries WHERE key = ?1";
constexpr const char* UPSERT_SQL = "INSERT INTO entries(key, value) VALUES(?1, ?2) "
                                   "ON CONFLICT(key) DO UPDATE SET value = excluded.value";

bool isDamage(int code)
{
    const int primary = code & PRIMARY_CODE_MASK;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The file's own check: catches damage that opening alone does not reveal.
int quickCheck(sqlite3* db)
{
    sqlite3_stmt* statement = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    if (code != SQLITE_OK)
        return code;
    code = sqlite3_step(statement);
    if (code == SQLITE_ROW)
    {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        // A healthy file gives the single row "ok"; any other text describes a problem. Mapping
        // that to SQLITE_CORRUPT sends it down the same recovery path as a failed open.
        code = text != nullptr && std::string_view(text) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
    }
    sqlite3_finalize(statement);
    return code;
}

// A missing source is skipped and a failed rename is not reported; if the damaged file stays in
// place, the reopening in ensureOpen() meets the damage again and gives up.
void moveFile(const std::string& from, const std::string& to)
{
    std::error_code error;
    if (fs::exists(from, error))
        fs::rename(from, to, error);
}

// A free name beside the file, stamped with the time of the move.
std::string asideName(const std::string& path)
{
    const std::string base =
        format("%s.damaged-%lld", path.c_str(), static_cast<long long>(wallClock()));
    std::string name = base;
    std::error_code error;
    // For "kv" and a wallClock() of 50 the names tried are "kv.damaged-50", then "kv.damaged-50-1"
    // and so on, ending at "-99".
    for (int attempt = 1; attempt < MAX_ASIDE_ATTEMPTS && fs::exists(name, error); ++attempt)
        name = format("%s-%d", base.c_str(), attempt);
    return name;
}

template <typename Number> bool parseNumber(std::string_view text, Number& value)
{
    Number parsed{};
    const char* end = text.data() + text.size();
    const auto [last, error] = std::from_chars(text.data(), end, parsed);
    // The whole text has to be a number: "12abc" and "3.5" both fail as int, as do empty and
    // out-of-range texts. The caller's value is then left untouched.
    if (error != std::errc() || last != end)
        return false;
    value = parsed;
    return true;
}
} // namespace

KeyValueStore& KeyValueStore::instance()
{
    static KeyValueStore store;
    return store;
}

KeyValueStore::KeyValueStore(std::string path) : _path(std::move(path)) {}

KeyValueStore::~KeyValueStore()
{
    closeFile();
}

std::string KeyValueStore::string(const std::string& key, const std::string& def)
{
    std::string value;
    return read(key, value) ? value : def;
}

bool KeyValueStore::boolean(const std::string& key, bool def)
{
    std::string value;
    if (!read(key, value))
        return def;
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    // Only the two exact words count, so a stored "1" or "True" gives the default.
    return def;
}

int KeyValueStore::integer(const std::string& key, int def)
{
    std::string text;
    int value = def;
    return read(key, text) && parseNumber(text, value) ? value : def;
}

float KeyValueStore::floating(const std::string& key, float def)
{
    std::string text;
    float value = def;
    return read(key, text) && parseNumber(text, value) ? value : def;
}

double KeyValueStore::doubleValue(const std::string& key, double def)
{
    std::string text;
    double value = def;
    return read(key, text) && parseNumber(text, value) ? value : def;
}

void KeyValueStore::setString(const std::string& key, const std::string& value)
{
    write(key, value);
}

void KeyValueStore::setBool(const std::string& key, bool value)
{
    write(key, value ? "true" : "false");
}

void KeyValueStore::setInteger(const std::string& key, int value)
{
    write(key, std::to_string(value));
}

void KeyValueStore::setFloat(const std::string& key, float value)
{
    // Nine significant digits are enough for any finite float to read back as the same value: 0.1f
    // is stored as 0.100000001. A double needs 17.
    write(key, format("%.9g", static_cast<double>(value)));
}

void KeyValueStore::setDouble(const std::string& key, double value)
{
    write(key, format("%.17g", value));
}

void KeyValueStore::flush()
{
    std::lock_guard lock(_mutex);
    if (!ensureOpen())
        return;
    // Copies the log into the main file and syncs it. If another connection blocks it past the
    // busy timeout, the call fails and is only logged.
    const int code =
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_FULL, nullptr, nullptr);
    if (code != SQLITE_OK && !recoverIfDamaged(code))
        warnOnce(code, "flush");
}

void KeyValueStore::close()
{
    std::lock_guard lock(_mutex);
    closeFile();
    // Lets a store that had failed to open try again, and lets warnings already given appear once
    // more.
    _unavailable = false;
    _warnedCodes = 0;
}

std::string KeyValueStore::databasePath() const
{
    if (!_path.empty())
        return _path;
    return Files::instance().writablePath() + FILE_NAME;
}

bool KeyValueStore::ensureOpen()
{
    if (_db != nullptr)
        return true;
    // A failed open is remembered until close(), so later calls answer at once instead of
    // repeating the attempt and its possible busy wait.
    if (_unavailable)
        return false;
    const std::string path = databasePath();
    int code = openFile(path);
    // Only one fresh start is tried; if the second open fails too, the store becomes unavailable.
    if (isDamage(code))
    {
        startFresh(path, code);
        code = openFile(path);
    }
    if (code == SQLITE_OK)
        return true;
    _unavailable = true;
    logTag(TAG, "cannot open %s (%s): answering defaults and dropping sets", path.c_str(),
           sqlite3_errstr(code));
    return false;
}

// Each step runs only if the one before succeeded. The busy timeout comes before the first SQL so
// that setup can wait for a lock. On failure everything is closed again, leaving _db null, which
// ensureOpen() reads as "not open".
int KeyValueStore::openFile(const std::string& path)
{
    // NOMUTEX turns off SQLite's own locking of the connection, so each use of _db has to be
    // serialised by _mutex.
    int code =
        sqlite3_open_v2(path.c_str(), &_db,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code == SQLITE_OK)
        code = sqlite3_busy_timeout(_db, BUSY_TIMEOUT_MS);
    if (code == SQLITE_OK)
        code = sqlite3_exec(_db, SET_UP_SQL, nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = quickCheck(_db);
    if (code == SQLITE_OK)
        code = prepareStatements();
    if (code != SQLITE_OK)
        closeFile();
    return code;
}

int KeyValueStore::prepareStatements()
{
    const int code =
        sqlite3_prepare_v3(_db, SELECT_SQL, -1, SQLITE_PREPARE_PERSISTENT, &_select, nullptr);
    // A statement prepared before a failure is released by closeFile() in openFile().
    if (code != SQLITE_OK)
        return code;
    return sqlite3_prepare_v3(_db, UPSERT_SQL, -1, SQLITE_PREPARE_PERSISTENT, &_upsert, nullptr);
}

void KeyValueStore::closeFile()
{
    // Statements are finalised first, since close_v2 would otherwise keep the connection alive
    // until they are. Nulling the pointers makes a second call harmless, as when startFresh()
    // follows a failed open.
    sqlite3_finalize(_select);
    sqlite3_finalize(_upsert);
    _select = nullptr;
    _upsert = nullptr;
    // A null handle is a harmless no-op; a failed open still leaves one to close.
    sqlite3_close_v2(_db);
    _db = nullptr;
}

void KeyValueStore::startFresh(const std::string& path, int code)
{
    // Closed before the move, so that no open handle still refers to the renamed file. For an
    // in-memory store closing already discards the data.
    closeFile();
    if (path == IN_MEMORY)
        return;
    const std::string aside = asideName(path);
    moveFile(path, aside);
    // The log belongs to the damaged file: replayed into a fresh one it would
    // damage that too.
    moveFile(path + "-wal", aside + "-wal");
    std::error_code error;
    // The shared-memory file is just an index of the log, which SQLite rebuilds, so it isn't worth
    // keeping.
    fs::remove(path + "-shm", error);
    logTag(TAG, "database %s is damaged (%s): moved it aside to %s and started a fresh one",
           path.c_str(), sqlite3_errstr(code), aside.c_str());
}

// True means that an empty store is now open, not that the failed operation was done; write() has
// to repeat its set.
bool KeyValueStore::recoverIfDamaged(int code)
{
    if (!isDamage(code))
        return false;
    startFresh(databasePath(), code);
    return ensureOpen();
}

bool KeyValueStore::read(const std::string& key, std::string& value)
{
    std::lock_guard lock(_mutex);
    if (!ensureOpen())
        return false;
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so key must stay unchanged
    // until the bindings are cleared.
    sqlite3_bind_text(_select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int code = sqlite3_step(_select);
    const bool found = code == SQLITE_ROW;
    if (found)
    {
        const auto* text = static_cast<const char*>(sqlite3_column_blob(_select, 0));
        // A zero-length value comes back as a null pointer, hence the "". The explicit byte count
        // preserves embedded zeros.
        value.assign(text != nullptr ? text : "",
                     static_cast<std::size_t>(sqlite3_column_bytes(_select, 0)));
    }
    // Has to precede recovery, which finalises this statement. It also ends the read, which could
    // otherwise hold back a checkpoint.
    sqlite3_reset(_select);
    sqlite3_clear_bindings(_select);
    // SQLITE_DONE just means the key is absent. After a recovery found is still false, so the
    // getter returns its default.
    if (code != SQLITE_ROW && code != SQLITE_DONE && !recoverIfDamaged(code))
        warnOnce(code, "read");
    return found;
}

void KeyValueStore::write(const std::string& key, const std::string& value)
{
    std::lock_guard lock(_mutex);
    // On damage the first pass recovers and the second writes to the fresh file. A full disk isn't
    // damage, so that set is dropped on the first pass. If the store can't be opened, the loop
    // ends without a further warning.
    for (bool retried = false; ensureOpen(); retried = true)
    {
        sqlite3_bind_text(_upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(_upsert, 2, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        const int code = sqlite3_step(_upsert);
        sqlite3_reset(_upsert);
        sqlite3_clear_bindings(_upsert);
        if (code == SQLITE_DONE)
            return;
        // A set that met damage goes to the fresh file once.
        if (retried || !recoverIfDamaged(code))
        {
            warnOnce(code, "set dropped");
            return;
        }
    }
}

void KeyValueStore::warnOnce(int code, const char* what)
{
    const int primary = code & PRIMARY_CODE_MASK;
    // One bit per primary code, whatever the operation: a disk I/O error, code 10, sets bit 10,
    // and later ones stay silent until close() clears the mask.
    const std::uint64_t bit = std::uint64_t{1} << (primary % 64);
    if ((_warnedCodes & bit) != 0)
        return;
    _warnedCodes |= bit;
    logTag(TAG, "%s: %s (%s)", what, sqlite3_errstr(code), databasePath().c_str());
}
} // namespace engine
