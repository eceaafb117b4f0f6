/*
 * Passes each load and save on to the DataManager with the same ENCRYPTED flag, so a value is read
 * back the way it was written. loadIntInRange and loadLongAtLeast also save the value they
 * corrected, so these loads can write to the store. saveCount and loadCount carry a long as
 * decimal text through saveText and loadText, so a key written by one belongs to the other.
 */
#include "game/GameStore.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/DataManager.h"

namespace
{
constexpr bool ENCRYPTED = true;
}

GameStore::GameStore(DataManager& store) : _store(store) {}

bool GameStore::loadFlag(const std::string& key, bool def)
{
    return _store.loadData(key, def, ENCRYPTED);
}

int GameStore::loadInt(const std::string& key, int def)
{
    return _store.loadData(key, def, ENCRYPTED);
}

int GameStore::loadIntInRange(const std::string& key, int def, int lowest, int highest)
{
    const int loaded = loadInt(key, def);
    // With a range of 0 to 10, a loaded 12 gives 10 and 10 is saved; lowest must not exceed
    // highest, or std::clamp is undefined.
    const int value = std::clamp(loaded, lowest, highest);
    if (value != loaded)
        saveInt(key, value);
    return value;
}

long GameStore::loadLongAtLeast(const std::string& key, long def, long lowest)
{
    const long loaded = _store.loadData(key, def, ENCRYPTED);
    if (loaded >= lowest)
        return loaded;
    saveLong(key, lowest);
    return lowest;
}

std::string GameStore::loadText(const std::string& key, const std::string& def)
{
    return _store.loadData(key, def, ENCRYPTED);
}

long GameStore::loadCount(const std::string& key, long def)
{
    const std::string text = loadText(key, std::to_string(def));
    return static_cast<long>(std::strtoll(text.c_str(), nullptr, 10));
}

float GameStore::loadWholeSeconds(const std::string& key)
{
    // Read as a float, not as an int, so that a remainder written in exponent
    // form ("5e-05") is 0 seconds rather than 5.
    const float seconds = std::trunc(_store.loadData(key, 0.0f, ENCRYPTED));
    // std::trunc passes NaN and infinity through, so they are turned into 0 here.
    return std::isfinite(seconds) ? seconds : 0.0f;
}

void GameStore::saveInt(const std::string& key, int value)
{
    _store.saveData(key, value, ENCRYPTED);
}

void GameStore::saveLong(const std::string& key, long value)
{
    _store.saveData(key, value, ENCRYPTED);
}

void GameStore::saveFloat(const std::string& key, float value)
{
    _store.saveData(key, value, ENCRYPTED);
}

void GameStore::saveText(const std::string& key, const std::string& value)
{
    _store.saveData(key, value, ENCRYPTED);
}

void GameStore::saveCount(const std::string& key, long value)
{
    saveText(key, std::to_string(value));
}
